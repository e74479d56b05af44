/*
 * Looks up printing texts and fills in their numbered placeholders.
 */
#include "shell/textesimpression.h"

#include "model/chaines.h"

namespace vtr {

std::string TexteImpression(std::uint32_t id) {
    return Chaine(id);
}

std::string Remplacer(std::string m, const std::string& a1, const std::string& a2,
                      const std::string& a3) {
    const std::string* args[] = {&a1, &a2, &a3};
    std::string r;
    for (std::size_t i = 0; i < m.size(); ++i) {
        // One pass over the model: inserted text is not scanned again, so an argument holding "%2"
        // stays as it is. "%4" or a final '%' is copied unchanged.
        if (m[i] == '%' && i + 1 < m.size() && m[i + 1] >= '1' && m[i + 1] <= '3') {
            r += *args[m[i + 1] - '1'];
            ++i;
        } else {
            r += m[i];
        }
    }
    return r;
}

} // namespace vtr
