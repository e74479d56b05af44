#include "model/refustableau.h"

void SignalerRefusTableau(std::uint32_t) {}
