#pragma once

// Run-time classes: a class name and schema for the archive, creation by name when an
// archive is read, and IsKindOf.
//
// A serializable class declares DECLARE_SERIAL(Class) in its body and IMPLEMENT_SERIAL(Class,
// Base, schema) in its source file; the latter registers the class by name before main runs,
// so an archive reader finds it by the name stored in the file.

#include <cstdint>
#include <memory>
#include <string_view>

class CArchive;
class CObject;

struct CRuntimeClass {
    const char* m_lpszClassName;
    std::uint16_t m_wSchema;                    // stored with the class in an archive
    std::unique_ptr<CObject> (*m_pfnCreateObject)();  // null when the class cannot be created by name
    const CRuntimeClass* m_pBaseClass;          // null for CObject

    std::unique_ptr<CObject> CreateObject() const;
    bool IsDerivedFrom(const CRuntimeClass* base) const;

    // The class registered under that name by IMPLEMENT_SERIAL, or null.
    static const CRuntimeClass* FromName(std::string_view name);
    // Called by IMPLEMENT_SERIAL; a second class of one name is a programming error.
    static bool Register(const CRuntimeClass* runtimeClass);
};

class CObject {
public:
    virtual ~CObject() = default;

    virtual const CRuntimeClass* GetRuntimeClass() const;
    // The object's own record; CObject writes and reads nothing.
    virtual void Serialize(CArchive& ar);

    bool IsKindOf(const CRuntimeClass* runtimeClass) const;

    static const CRuntimeClass runtimeClass;

protected:
    CObject() = default;
    CObject(const CObject&) = default;
    CObject& operator=(const CObject&) = default;
};

#define RUNTIME_CLASS(Class) (&Class::runtimeClass)

#define DECLARE_SERIAL(Class)                                          \
public:                                                                \
    static const CRuntimeClass runtimeClass;                           \
    const CRuntimeClass* GetRuntimeClass() const override;             \
    static std::unique_ptr<CObject> CreateObject();

#define IMPLEMENT_SERIAL(Class, Base, schema)                                                   \
    std::unique_ptr<CObject> Class::CreateObject() { return std::make_unique<Class>(); }        \
    const CRuntimeClass Class::runtimeClass = {#Class, schema, &Class::CreateObject, RUNTIME_CLASS(Base)}; \
    const CRuntimeClass* Class::GetRuntimeClass() const { return RUNTIME_CLASS(Class); }        \
    [[maybe_unused]] static const bool registered_##Class = CRuntimeClass::Register(RUNTIME_CLASS(Class));
