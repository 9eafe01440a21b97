#pragma once

// A byte-exact archive in the framework's format: little-endian numbers, the count encoding,
// counted code-page-932 strings and the persistent-object stream (class records, object
// back-references, one index counter shared by classes and objects, index 0 for null).
//
// An archive stores into memory or loads from memory. Loading a file reads it whole first;
// storing to a file keeps the bytes until Close(), which writes them through QSaveFile, so
// an archive abandoned by an exception leaves the old file as it was.
//
// A loading archive throws CArchiveException at the first item it cannot take and never
// reads past its data.

#include "platform/archive_exception.h"
#include "platform/object.h"
#include "platform/win_types.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

class CCorvaneDoc;

class CArchive {
public:
    static CArchive ForStoring();
    static CArchive ForLoading(QByteArray data);
    // Nothing touches the file until Close().
    static CArchive ForStoringToFile(const QString& path);
    // Reads the whole file now; CFileException when it cannot.
    static CArchive ForLoadingFromFile(const QString& path);

    CArchive(CArchive&&) noexcept = default;
    CArchive& operator=(CArchive&&) noexcept = default;

    bool IsStoring() const { return m_storing; }
    bool IsLoading() const { return !m_storing; }

    // The document whose records are read or written, for objects that need it.
    CCorvaneDoc* m_pDocument = nullptr;

    // Storing to a file: writes the bytes stored so far in place of the file's old content
    // (CFileException on failure, the old file staying). Otherwise nothing.
    void Close();

    // The bytes stored so far.
    const QByteArray& Buffer() const { return m_data; }
    // Loading: the bytes not read yet.
    qsizetype Remaining() const { return m_data.size() - m_position; }
    // Loading: throws badFormat unless at least `bytes` bytes remain. Readers call it with a
    // count times the least size of one element before they allocate for the count.
    void RequireRemaining(std::uint64_t bytes) const;

    void Write(const void* data, qsizetype size);
    // Reads exactly `size` bytes; endOfFile (and nothing read) when fewer remain.
    void Read(void* data, qsizetype size);
    // Skips exactly `size` bytes; endOfFile when fewer remain.
    void Skip(qsizetype size);

    CArchive& operator<<(BYTE value);
    CArchive& operator<<(WORD value);
    CArchive& operator<<(LONG value);
    CArchive& operator<<(DWORD value);
    CArchive& operator<<(float value);
    CArchive& operator<<(double value);
    CArchive& operator>>(BYTE& value);
    CArchive& operator>>(WORD& value);
    CArchive& operator>>(LONG& value);
    CArchive& operator>>(DWORD& value);
    CArchive& operator>>(float& value);
    CArchive& operator>>(double& value);

    // A 16-bit count below 0xFFFF, else 0xFFFF and a 32-bit count.
    void WriteCount(DWORD count);
    DWORD ReadCount();

    // Counted code-page-932 strings: 1-byte length below 255; else 0xFF and a 16-bit length
    // below 0xFFFE; else 0xFF, 0xFFFF and a 32-bit length; then the bytes.
    void WriteString(const QByteArray& bytes);
    // Refuses the framework's wide-string marker (0xFF 0xFFFE) and 64-bit lengths as badFormat.
    QByteArray ReadString();
    // The same strings, converted through code page 932.
    CArchive& operator<<(const QString& text);
    CArchive& operator>>(QString& text);

    // Writes a null reference, a back-reference to an object written before, or the object's
    // class (in full the first time, by its tag later) followed by its Serialize record.
    void WriteObject(CObject* object);
    void WriteClass(const CRuntimeClass* runtimeClass);

    struct ObjectReference {
        CObject* object = nullptr;         // null for the null reference
        std::unique_ptr<CObject> created;  // the object read here, owned by the caller; null
                                           // when `object` was read before in this archive
    };
    // Reads one object reference. With `required` set, an object of another class is badClass.
    // A back-reference points at an object created earlier by this archive, which its caller
    // must still hold.
    ObjectReference ReadObject(const CRuntimeClass* required);
    // Reads a class reference; an object tag in its place is badIndex.
    const CRuntimeClass* ReadClass(const CRuntimeClass* required);

private:
    CArchive(bool storing, QByteArray data, QString path);

    struct LoadedEntry {
        const CRuntimeClass* runtimeClass = nullptr;  // a class entry
        CObject* object = nullptr;                    // an object entry
    };
    struct Tag {
        bool isClass;
        bool isNewClass;
        DWORD index;
    };

    void Require(qsizetype size) const;
    Tag ReadTag();
    const CRuntimeClass* ReadClassRecord();
    const CRuntimeClass* ClassFromTag(const Tag& tag, const CRuntimeClass* required);
    DWORD NextIndex();
    void WriteIndexTag(DWORD index, bool isClass);
    template <class T> CArchive& WriteValue(T value);
    template <class T> CArchive& ReadValue(T& value);

    bool m_storing;
    QByteArray m_data;
    qsizetype m_position = 0;
    QString m_filePath;
    DWORD m_mapCount = 1;
    std::unordered_map<const void*, DWORD> m_storeMap;
    std::vector<LoadedEntry> m_loadArray;
};
