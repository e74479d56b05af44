#pragma once
// Owners of one ranking-type object each. A wrapper holds exactly one
// reference and releases it when it dies; copies copy the value through the
// object's Copier, never the pointer.

#include <cstdint>
#include <utility>

#include "model/archive.h"
#include "model/archiveadaptateur.h"
#include "model/typescourants.h"
#include "plugin-sdk/typesobjets.h"

template <class I, std::uint16_t Id>
class CObjetType {
public:
    // A null factory means the current one (see typescourants.h).
    explicit CObjetType(IObjectFactory* types = nullptr)
        : m_pTypes(types ? types : GetTypesCourants()) {
        if (m_pTypes) {
            void* p = nullptr;
            if (m_pTypes->CreerObjet(Id, &p) == VTR_S_OK) m_pObjet = static_cast<I*>(p);
        }
    }
    CObjetType(const CObjetType& o) : CObjetType(o.m_pTypes) { CopierValeur(o); }
    CObjetType(CObjetType&& o) noexcept
        : m_pObjet(std::exchange(o.m_pObjet, nullptr)), m_pTypes(o.m_pTypes) {}
    CObjetType& operator=(const CObjetType& o) {
        if (this != &o) CopierValeur(o);
        return *this;
    }
    CObjetType& operator=(CObjetType&& o) noexcept {
        if (this != &o) {
            Liberer();
            m_pObjet = std::exchange(o.m_pObjet, nullptr);
            m_pTypes = o.m_pTypes;
        }
        return *this;
    }
    ~CObjetType() { Liberer(); }

    I* operator->() const { return m_pObjet; }
    I* GetObjet() const { return m_pObjet; }
    IObjectFactory* GetTypes() const { return m_pTypes; }
    bool IsNul() const { return m_pObjet == nullptr; }

protected:
    void CopierValeur(const CObjetType& o) {
        if (m_pObjet && o.m_pObjet) m_pObjet->Copier(o.m_pObjet);
    }
    // The object reads or writes its fixed-length form; a short read or a
    // failed write becomes an archive error once the plug-in has returned.
    void SerializeObjet(CArchive& ar) {
        if (!m_pObjet)
            throw CArchiveException(CArchiveException::generic,
                                    "no ranking type for a stored value");
        CArchiveAdaptateur adaptateur(ar);
        m_pObjet->Serialize(&adaptateur);
        adaptateur.Verifier();
    }

    I* m_pObjet = nullptr;
    IObjectFactory* m_pTypes = nullptr;

private:
    void Liberer() {
        if (m_pObjet) m_pObjet->Release();
        m_pObjet = nullptr;
    }
};

// The enumeration of the enumerable types, for lists and combo boxes.
class CTypeEnumerable {
public:
    virtual ~CTypeEnumerable() = default;
    // Before the first value (the object is emptied).
    virtual void Premier() = 0;
    // The next value; false (object emptied) after the last.
    virtual bool Suivant() = 0;
    // The value that n designates for the type; false when out of range.
    virtual bool Atteindre(std::int16_t n) = 0;
};

template <class I, std::uint16_t Id>
class CObjetEnumerable : public CObjetType<I, Id>, public CTypeEnumerable {
public:
    using CObjetType<I, Id>::CObjetType;

    void Premier() override {
        if (this->m_pObjet) VtrEnumOf(this->m_pObjet)->Premier();
    }
    bool Suivant() override {
        return this->m_pObjet && VtrEnumOf(this->m_pObjet)->Suivant() != nullptr;
    }
    bool Atteindre(std::int16_t n) override {
        return this->m_pObjet && VtrEnumOf(this->m_pObjet)->Atteindre(n) != nullptr;
    }
};
