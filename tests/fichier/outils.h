#pragma once
// Reading and writing documents in memory for the file tests.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/archive.h"
#include "model/docvantrel.h"

// A tournament of the first type (the test type) read from the bytes;
// the archive error escapes.
std::unique_ptr<CDocVantrel> LireDocument(const std::vector<std::uint8_t>& octets);
// Reads into the document given.
void LireDans(CDocVantrel& document, const std::vector<std::uint8_t>& octets);
std::vector<std::uint8_t> EcrireDocument(CDocVantrel& document);

// Texts of ranking-type objects ("" for none).
std::string Texte(const char* texte);
