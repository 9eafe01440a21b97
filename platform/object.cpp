/*
 * Keeps a map from class names to run-time classes and answers questions of kind by following base
 * pointers. IsKindOf starts from the virtual GetRuntimeClass, so it judges an object by its actual
 * class.
 */
#include "platform/object.h"

#include <QtGlobal>

#include <map>
#include <string>

namespace {

// Filled during static initialisation, hence built on first use.
std::map<std::string, const CRuntimeClass*, std::less<>>& Registry()
{
    static std::map<std::string, const CRuntimeClass*, std::less<>> registry;
    return registry;
}

} // namespace

// The null base pointer ends the walk in IsDerivedFrom.
const CRuntimeClass CObject::runtimeClass = {"CObject", 0xFFFF, nullptr, nullptr};

const CRuntimeClass* CObject::GetRuntimeClass() const { return RUNTIME_CLASS(CObject); }

void CObject::Serialize(CArchive&) {}

bool CObject::IsKindOf(const CRuntimeClass* runtimeClass) const
{
    return GetRuntimeClass()->IsDerivedFrom(runtimeClass);
}

std::unique_ptr<CObject> CRuntimeClass::CreateObject() const
{
    return m_pfnCreateObject ? m_pfnCreateObject() : nullptr;
}

bool CRuntimeClass::IsDerivedFrom(const CRuntimeClass* base) const
{
    // Starts at the class itself, so a class counts as derived from itself; a null base matches
    // nothing.
    for (const CRuntimeClass* runtimeClass = this; runtimeClass; runtimeClass = runtimeClass->m_pBaseClass) {
        if (runtimeClass == base)
            return true;
    }
    return false;
}

const CRuntimeClass* CRuntimeClass::FromName(std::string_view name)
{
    // std::less<> lets the map compare a string_view without building a std::string.
    const auto found = Registry().find(name);
    return found == Registry().end() ? nullptr : found->second;
}

bool CRuntimeClass::Register(const CRuntimeClass* runtimeClass)
{
    // For a duplicate name, emplace keeps the first class and returns false, also in builds where
    // the assertion is compiled out.
    const bool added = Registry().emplace(runtimeClass->m_lpszClassName, runtimeClass).second;
    Q_ASSERT_X(added, "CRuntimeClass::Register", runtimeClass->m_lpszClassName);
    return added;
}
