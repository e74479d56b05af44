#pragma once
// Reading a table's records into players: the columns the wizard mapped,
// their conversions, and the criteria that choose the records.

#include <functional>
#include <string>

#include "filters/dbase/tabledbf.h"
#include "filters/dbf/contextedbf.h"

namespace vtr::filtredbf {

// The field of column n (1-based; 0 = none) of the current record as the
// import takes it: trailing blanks removed, N without blanks and fraction,
// D as DD/MM/YYYY, back to the stored bytes when "Caract. DOS" is ticked;
// at most longueur - 1 characters.
std::string GetValeurColonne(const dbase::CTableDbf& table, bool dos, int colonne,
                             std::size_t longueur);

// The current year, plus one from 1 October.
int AnneeSaison();

struct ResultatImport {
    bool complet = false; // every record processed
    int ajoutes = 0;
    int lus = 0;
};

// Called after each record with the count done.
using Avancement = std::function<void(std::uint32_t fait, std::uint32_t total)>;

ResultatImport ImporterEnregistrements(const ContexteDbf& c, dbase::CTableDbf& table,
                                       const Avancement& avance);
bool FiltrerEnregistrement(const ContexteDbf& c, const DllJoueur& j);
bool FiltrerCategorie(const ContexteDbf& c, const DllJoueur& j, int categorie);

} // namespace vtr::filtredbf
