#pragma once
// The engine object of a module: the list of its open tables, kept in the
// order of their file names.

#include "filters/dbase/datedbf.h"

#include <forward_list>
#include <string>

namespace vtr::dbase {

class CTableDbf;

class CMoteurDbf : public CDateDbf {
public:
    CMoteurDbf() = default;
    CMoteurDbf(const CMoteurDbf&) = delete;
    CMoteurDbf& operator=(const CMoteurDbf&) = delete;

    // 0, or 102 when memory fails.
    int AjouterTable(CTableDbf* table, const std::string& nom);
    void RetirerTable(CTableDbf* table);
    int GetNbTables() const;

private:
    struct Noeud {
        std::string nom;
        CTableDbf* table;
    };
    std::forward_list<Noeud> tables_;
};

} // namespace vtr::dbase
