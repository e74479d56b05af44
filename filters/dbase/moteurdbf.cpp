/*
 * Keeps the open tables in a singly linked list sorted by the bytes of their names. The list holds
 * bare pointers and does not own the tables, so each must be removed before it is destroyed.
 */
#include "filters/dbase/moteurdbf.h"

#include <new>

namespace vtr::dbase {

int CMoteurDbf::AjouterTable(CTableDbf* table, const std::string& nom) {
    try {
        auto avant = tables_.before_begin();
        // Inserting needs the node before the place, so avant trails it by one.
        for (auto it = tables_.begin(); it != tables_.end() && it->nom < nom; ++it)
            avant = it;
        tables_.insert_after(avant, Noeud{nom, table});
    } catch (const std::bad_alloc&) {
        return 102;
    }
    return 0;
}

void CMoteurDbf::RetirerTable(CTableDbf* table) {
    tables_.remove_if([table](const Noeud& n) { return n.table == table; });
}

int CMoteurDbf::GetNbTables() const {
    int n = 0;
    for (auto it = tables_.begin(); it != tables_.end(); ++it)
        ++n;
    return n;
}

} // namespace vtr::dbase
