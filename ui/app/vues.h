#pragma once
// Every view the program has, registered with the frame's factory by kind.

namespace vtr {

class CFabriqueVues;

// The view libraries' registrations; add yours here (see ui/frame/vue.h).
void EnregistrerVues(CFabriqueVues& fabrique);

} // namespace vtr
