#pragma once
// The ranking type's own judgement of an external table's texts: a
// licence object and a ranking object made by the type's factory.

#include <string>

#include "playerbase/common/classements.h"
#include "plugin-sdk/typesobjets.h"

namespace vtr::playerbase {

class CControleType : public IControleClassements {
public:
    // Without a factory (or when it makes no object) nothing is accepted.
    explicit CControleType(IObjectFactory* types);
    ~CControleType() override;
    CControleType(const CControleType&) = delete;
    CControleType& operator=(const CControleType&) = delete;

    bool IsLicence(const std::string& texte) override;
    bool IsClassement(const std::string& texte) override;

private:
    ILicence* licence_ = nullptr;
    IClassement* classement_ = nullptr;
};

} // namespace vtr::playerbase
