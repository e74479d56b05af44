/*
 * Judges licence and ranking texts by loading each into an object made by the type's factory and
 * asking whether it is left empty; a missing object refuses every text.
 */
#include "playerbase/common/controletype.h"

namespace vtr::playerbase {

CControleType::CControleType(IObjectFactory* types) {
    if (!types) return;
    void* objet = nullptr;
    if (types->CreerObjet(TYPE_LICENCE, &objet) == VTR_S_OK && objet)
        licence_ = static_cast<ILicence*>(objet);
    // Cleared so that the second test cannot see the first object if the call leaves the pointer
    // unwritten.
    objet = nullptr;
    if (types->CreerObjet(TYPE_CLASSEMENT, &objet) == VTR_S_OK && objet)
        classement_ = static_cast<IClassement*>(objet);
}

CControleType::~CControleType() {
    if (licence_) licence_->Release();
    if (classement_) classement_->Release();
}

bool CControleType::IsLicence(const std::string& texte) {
    if (!licence_) return false;
    licence_->SetTexte(texte.c_str(), 0);
    return !licence_->IsVide();
}

bool CControleType::IsClassement(const std::string& texte) {
    if (!classement_) return false;
    classement_->SetTexte(texte.c_str(), 0);
    return !classement_->IsVide();
}

} // namespace vtr::playerbase
