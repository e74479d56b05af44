#pragma once
// The installer's road: downloaded into a private folder, checked from the
// descriptor it will run from, then run from that very descriptor.

#include <functional>
#include <string>
#include <vector>

#include "platform/tempdir.h"
#include "platform/uniquefd.h"
#include "web/selfupdate/signatureinstallateur.h"

class CClientHttp;

// Downloads the address (a conditional GET) into a new file of the folder,
// executable by its owner only, reading the answer in chunks of at most
// 8192 bytes; after each chunk progression gets the total so far. Returns
// the number of bytes written, or -1 (no address or name, the request or
// the file failed).
long TelechargerFichier(CClientHttp& client, const char* adresse, const vtr::TempDir& dossier,
                        const char* nom, const std::function<void(long)>& progression = {});

// The file of the folder opened for reading only (no writer may stay open
// on a file that is to run), or an invalid descriptor.
vtr::UniqueFd OuvrirInstallateur(const vtr::TempDir& dossier, const char* nom);

enum class VerificationInstallateur { Valide, TailleDifferente, SignatureRefusee, Illisible };

// Reads the whole file through the descriptor and checks its size and its
// signature.
VerificationInstallateur VerifierInstallateur(int fd, long tailleAttendue,
                                              const std::string& signatureBase64,
                                              const CleEd25519& cle);

struct ResultatLancement {
    enum Issue { Termine, NonLance, DelaiDepasse } issue = NonLance;
    int code = -1; // exit status when ended; -1 when killed by a signal
};

// Runs the checked descriptor as "--silent --dir=<folder>" and waits at
// most the delay for it to end.
ResultatLancement LancerInstallateur(int fd, const std::string& dossierProduit, int attenteMs);
