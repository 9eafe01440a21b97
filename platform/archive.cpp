/*
 * Writes values, strings and object graphs to a byte buffer and reads them back. Storing appends
 * to m_data; loading moves m_position through it and checks the remaining bytes before each read.
 * Classes and objects are numbered in order of first appearance on both sides, so a later mention
 * is just an index, and reading must follow exactly the order of writing. A file is read whole
 * before loading starts and is written only by Close.
 */
#include "platform/archive.h"

#include "platform/cp932.h"
#include "platform/file_exception.h"
#include "platform/save_file.h"

#include <QFile>

#include <bit>
#include <cstring>
#include <type_traits>
#include <utility>

static_assert(std::endian::native == std::endian::little, "archive values are written in memory order");

namespace {

// A 16-bit tag holds a small index, with the top bit marking a class. The value 0x7FFF announces a
// 32-bit tag instead, and 0xFFFF a class record written out in full.
constexpr WORD nullTag = 0;
constexpr WORD newClassTag = 0xFFFF;
constexpr WORD classTag = 0x8000;
constexpr WORD bigObjectTag = 0x7FFF;
constexpr DWORD bigClassTag = 0x80000000;
constexpr DWORD maxMapCount = 0x3FFFFFFE;

// The largest values of each length field are escapes that lead to a wider field, so they cannot
// serve as lengths themselves.
constexpr BYTE longStringByte = 0xFF;
constexpr WORD wideStringMarker = 0xFFFE;
constexpr WORD longerStringWord = 0xFFFF;
constexpr DWORD longestStringDword = 0xFFFFFFFF;
constexpr WORD bigCountWord = 0xFFFF;

} // namespace

CArchive::CArchive(bool storing, QByteArray data, QString path)
    : m_storing(storing), m_data(std::move(data)), m_filePath(std::move(path))
{
    // Fills slot 0, which belongs to the null tag, so the first class or object loaded gets index
    // 1.
    if (!m_storing)
        m_loadArray.push_back({});
}

CArchive CArchive::ForStoring() { return CArchive(true, {}, {}); }

CArchive CArchive::ForLoading(QByteArray data) { return CArchive(false, std::move(data), {}); }

CArchive CArchive::ForStoringToFile(const QString& path) { return CArchive(true, {}, path); }

CArchive CArchive::ForLoadingFromFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw CFileException(CFileException::openFailed, path, file.errorString());
    QByteArray data = file.readAll();
    // readAll returns whatever it got before an error, so without this test a partial read would
    // pass for the whole file.
    if (file.error() != QFileDevice::NoError)
        throw CFileException(CFileException::readFailed, path, file.errorString());
    return ForLoading(std::move(data));
}

void CArchive::Close()
{
    // Loading archives and archives held in memory have no file to write.
    if (!m_storing || m_filePath.isEmpty())
        return;
    // The path is cleared before saving, so another Close does nothing, even after this one has
    // thrown.
    const QString path = std::exchange(m_filePath, {});
    // A file marked read-only is never replaced, not even by a user whom the system would let.
    // (WriteUser says what the system would let this user do, so it is left out.)
    constexpr QFileDevice::Permissions anyWrite = QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    if (QFile::exists(path) && !(QFile::permissions(path) & anyWrite))
        throw CFileException(CFileException::openFailed, path, QStringLiteral("the file is read-only"));
    QString reason;
    switch (SaveWholeFile(path, m_data, &reason)) {
    case SaveFileResult::saved:
        return;
    case SaveFileResult::openFailed:
        throw CFileException(CFileException::openFailed, path, reason);
    case SaveFileResult::writeFailed:
        throw CFileException(CFileException::writeFailed, path, reason);
    }
}

void CArchive::Require(qsizetype size) const
{
    Q_ASSERT(!m_storing);
    if (size < 0 || size > Remaining())
        throw CArchiveException(CArchiveException::endOfFile);
}

// Reports a size that cannot fit as a bad format rather than as the end of the file. The 64-bit
// argument holds a 32-bit count times a small element size without wrapping.
void CArchive::RequireRemaining(std::uint64_t bytes) const
{
    Q_ASSERT(!m_storing);
    if (bytes > static_cast<std::uint64_t>(Remaining()))
        throw CArchiveException(CArchiveException::badFormat);
}

void CArchive::Write(const void* data, qsizetype size)
{
    Q_ASSERT(m_storing);
    m_data.append(static_cast<const char*>(data), size);
}

void CArchive::Read(void* data, qsizetype size)
{
    // Checked before anything moves, so a read that throws leaves both the position and the target
    // untouched.
    Require(size);
    if (size > 0)
        std::memcpy(data, m_data.constData() + m_position, static_cast<size_t>(size));
    m_position += size;
}

void CArchive::Skip(qsizetype size)
{
    Require(size);
    m_position += size;
}

// Copies the value's bytes as they lie in memory, so the WORD 0x1234 is stored as 34 12; ReadValue
// relies on the same order and size.
template <class T> CArchive& CArchive::WriteValue(T value)
{
    static_assert(std::is_arithmetic_v<T>);
    Write(&value, sizeof value);
    return *this;
}

template <class T> CArchive& CArchive::ReadValue(T& value)
{
    static_assert(std::is_arithmetic_v<T>);
    Read(&value, sizeof value);
    return *this;
}

CArchive& CArchive::operator<<(BYTE value) { return WriteValue(value); }
CArchive& CArchive::operator<<(WORD value) { return WriteValue(value); }
CArchive& CArchive::operator<<(LONG value) { return WriteValue(value); }
CArchive& CArchive::operator<<(DWORD value) { return WriteValue(value); }
CArchive& CArchive::operator<<(float value) { return WriteValue(value); }
CArchive& CArchive::operator<<(double value) { return WriteValue(value); }
CArchive& CArchive::operator>>(BYTE& value) { return ReadValue(value); }
CArchive& CArchive::operator>>(WORD& value) { return ReadValue(value); }
CArchive& CArchive::operator>>(LONG& value) { return ReadValue(value); }
CArchive& CArchive::operator>>(DWORD& value) { return ReadValue(value); }
CArchive& CArchive::operator>>(float& value) { return ReadValue(value); }
CArchive& CArchive::operator>>(double& value) { return ReadValue(value); }

void CArchive::WriteCount(DWORD count)
{
    // 65534 takes two bytes, while 65535 would look like the escape and is written as the escape
    // plus a DWORD, six bytes in all.
    if (count < bigCountWord) {
        *this << static_cast<WORD>(count);
    } else {
        *this << bigCountWord << count;
    }
}

DWORD CArchive::ReadCount()
{
    WORD shortCount = 0;
    *this >> shortCount;
    if (shortCount != bigCountWord)
        return shortCount;
    DWORD count = 0;
    *this >> count;
    return count;
}

void CArchive::WriteString(const QByteArray& bytes)
{
    const auto length = static_cast<DWORD>(bytes.size());
    // Up to 254 bytes the length takes one byte; 300 is written as FF 2C 01. From 65534 on it
    // needs the DWORD form, because 0xFFFE in the word is the marker that ReadString rejects.
    if (length < longStringByte) {
        *this << static_cast<BYTE>(length);
    } else if (length < wideStringMarker) {
        *this << longStringByte << static_cast<WORD>(length);
    } else {
        *this << longStringByte << longerStringWord << length;
    }
    Write(bytes.constData(), bytes.size());
}

QByteArray CArchive::ReadString()
{
    BYTE byteLength = 0;
    *this >> byteLength;
    qsizetype length = byteLength;
    if (byteLength == longStringByte) {
        WORD wordLength = 0;
        *this >> wordLength;
        length = wordLength;
        if (wordLength == wideStringMarker)
            throw CArchiveException(CArchiveException::badFormat);
        if (wordLength == longerStringWord) {
            DWORD dwordLength = 0;
            *this >> dwordLength;
            if (dwordLength == longestStringDword)
                throw CArchiveException(CArchiveException::badFormat);
            length = dwordLength;
        }
    }
    // Checked before the array is built, so a length beyond the data throws instead of allocating
    // and copying past the buffer.
    Require(length);
    QByteArray bytes(m_data.constData() + m_position, length);
    m_position += length;
    return bytes;
}

CArchive& CArchive::operator<<(const QString& text)
{
    // The stored length therefore counts CP932 bytes, not characters.
    WriteString(ToCp932(text));
    return *this;
}

CArchive& CArchive::operator>>(QString& text)
{
    text = FromCp932(ReadString());
    return *this;
}

DWORD CArchive::NextIndex()
{
    // Throws once the index space is used up, so an index never reaches the bit that marks a class
    // in a 32-bit tag.
    if (m_mapCount >= maxMapCount)
        throw CArchiveException(CArchiveException::badIndex);
    return m_mapCount++;
}

void CArchive::WriteIndexTag(DWORD index, bool isClass)
{
    // Index 5 becomes 0x8005 for a class and 0x0005 for an object. Index 0x7FFF must take the long
    // form: it would read as the escape for an object and as the new-class tag for a class.
    if (index < bigObjectTag) {
        *this << static_cast<WORD>((isClass ? classTag : 0) | index);
    } else {
        *this << bigObjectTag << ((isClass ? bigClassTag : 0) | index);
    }
}

void CArchive::WriteClass(const CRuntimeClass* runtimeClass)
{
    Q_ASSERT(runtimeClass->m_wSchema != 0xFFFF);
    // The full record is written on first use only; afterwards the class is its index.
    if (const auto found = m_storeMap.find(runtimeClass); found != m_storeMap.end()) {
        WriteIndexTag(found->second, true);
        return;
    }
    const auto nameLength = static_cast<WORD>(std::strlen(runtimeClass->m_lpszClassName));
    *this << newClassTag << runtimeClass->m_wSchema << nameLength;
    Write(runtimeClass->m_lpszClassName, nameLength);
    m_storeMap.emplace(runtimeClass, NextIndex());
}

void CArchive::WriteObject(CObject* object)
{
    if (!object) {
        *this << nullTag;
        return;
    }
    // Objects are recognised by address, so they must stay alive until storing ends: another
    // object at a reused address would be written as a reference to the first.
    if (const auto found = m_storeMap.find(object); found != m_storeMap.end()) {
        WriteIndexTag(found->second, false);
        return;
    }
    WriteClass(object->GetRuntimeClass());
    // Entered before Serialize, so an object that leads back to itself writes a reference instead
    // of recursing without end. The class takes its index before the object does, and ReadObject
    // relies on that order.
    m_storeMap.emplace(object, NextIndex());
    object->Serialize(*this);
}

CArchive::Tag CArchive::ReadTag()
{
    WORD word = 0;
    *this >> word;
    DWORD tag = 0;
    if (word == bigObjectTag) {
        *this >> tag;
    } else {
        // Moves the class bit of a short tag to the top of 32 bits, so 0x8005 becomes 0x80000005
        // and both forms are taken apart alike below.
        tag = (static_cast<DWORD>(word & classTag) << 16) | (word & ~classTag);
    }
    return {(tag & bigClassTag) != 0, word == newClassTag, tag & ~bigClassTag};
}

const CRuntimeClass* CArchive::ReadClassRecord()
{
    WORD schema = 0;
    WORD nameLength = 0;
    *this >> schema >> nameLength;
    Require(nameLength);
    // The name has no terminating null, so it is viewed in the buffer by its length.
    const std::string_view name(m_data.constData() + m_position, nameLength);
    m_position += nameLength;
    const CRuntimeClass* runtimeClass = CRuntimeClass::FromName(name);
    if (!runtimeClass)
        throw CArchiveException(CArchiveException::badClass);
    if (runtimeClass->m_wSchema != schema)
        throw CArchiveException(CArchiveException::badSchema);
    // NextIndex and the push belong together: the counter and the array must advance in step for
    // later tags to find the right slot.
    NextIndex();
    m_loadArray.push_back({runtimeClass, nullptr});
    return runtimeClass;
}

const CRuntimeClass* CArchive::ClassFromTag(const Tag& tag, const CRuntimeClass* required)
{
    const CRuntimeClass* runtimeClass = nullptr;
    if (tag.isNewClass) {
        runtimeClass = ReadClassRecord();
    } else {
        // Classes and objects share one table, so a slot holding an object, or slot 0, is refused
        // here as well as an index past the end.
        if (tag.index >= m_loadArray.size() || !m_loadArray[tag.index].runtimeClass)
            throw CArchiveException(CArchiveException::badIndex);
        runtimeClass = m_loadArray[tag.index].runtimeClass;
    }
    if (required && !runtimeClass->IsDerivedFrom(required))
        throw CArchiveException(CArchiveException::badClass);
    return runtimeClass;
}

const CRuntimeClass* CArchive::ReadClass(const CRuntimeClass* required)
{
    const Tag tag = ReadTag();
    if (!tag.isClass)
        throw CArchiveException(CArchiveException::badIndex);
    return ClassFromTag(tag, required);
}

CArchive::ObjectReference CArchive::ReadObject(const CRuntimeClass* required)
{
    const Tag tag = ReadTag();
    // Without the class bit the tag is null or names an object already loaded.
    if (!tag.isClass) {
        if (tag.index == nullTag)
            return {};
        if (tag.index >= m_loadArray.size() || !m_loadArray[tag.index].object)
            throw CArchiveException(CArchiveException::badIndex);
        CObject* object = m_loadArray[tag.index].object;
        if (required && !object->IsKindOf(required))
            throw CArchiveException(CArchiveException::badClass);
        // The empty second member shows that ownership went out with the first reading of this
        // object.
        return {object, nullptr};
    }
    // The class is checked against the required one before an object is created.
    std::unique_ptr<CObject> created = ClassFromTag(tag, required)->CreateObject();
    NextIndex();
    // Entered before Serialize, as in WriteObject, so references from inside the object resolve to
    // it. The table holds a plain pointer, so whoever receives the object must keep it alive while
    // later tags may still name it.
    m_loadArray.push_back({nullptr, created.get()});
    created->Serialize(*this);
    CObject* object = created.get();
    return {object, std::move(created)};
}
