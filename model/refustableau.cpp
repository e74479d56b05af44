/*
 * Passes a refusal to the document active at the call; with none active it is dropped.
 */
#include "model/refustableau.h"

#include "model/documentactif.h"
#include "model/docvantrel.h"

void SignalerRefusTableau(std::uint32_t idChaine) {
    if (CDocVantrel* document = GetDocumentActif())
        document->AfficherMessageId(idChaine, -1, -1, -1, -1, POSITION_DOCUMENT);
}
