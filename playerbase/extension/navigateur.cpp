#include "playerbase/extension/navigateur.h"

namespace vtr::playerbase {

int AfficherNavigateur(CContexteBase&, bool& majWebDemandee) {
    majWebDemandee = false;
    return 0;
}

} // namespace vtr::playerbase
