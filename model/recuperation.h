#pragma once
// The recovery copy of a tournament file, offered when the file is opened
// again: accepted, the file becomes its backup and the copy takes its
// place; refused, the copy goes.

#include <string>

// The file's path with ".rec" appended, and with ".bak".
std::string GetCheminRecuperation(const std::string& chemin);
std::string GetCheminSauvegarde(const std::string& chemin);

bool ExisteRecuperation(const std::string& chemin);
// An older backup is deleted first. False (with the reason) when a
// renaming failed: the opening then goes on with whatever file bears the
// name.
bool AccepterRecuperation(const std::string& chemin, std::string* erreur = nullptr);
void RefuserRecuperation(const std::string& chemin);
