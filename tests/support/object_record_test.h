#pragma once

// Reading and writing draw-object records in a document, as the document file does, for tests
// that hold records built by hand against the bytes the objects read and write.

#include "app/corvane_doc.h"
#include "platform/archive.h"
#include "tests/support/archive_failure.h"

#include <QByteArray>

#include <gtest/gtest.h>

#include <initializer_list>

// The bytes of a record written out item by item in hexadecimal.
QByteArray HexRecord(std::initializer_list<const char*> items);

class ObjectRecordTest : public ::testing::Test {
protected:
    // Reads the record as a document of `version` does; the whole record must be taken.
    void Load(const QByteArray& bytes, double version, CObject& object);
    // Writes the record as the current version does.
    QByteArray Store(CObject& object);
    // The cause of the archive exception that reading the record into a new `Object` raises.
    template <class Object>
    CArchiveException::Cause LoadFailureAt(const QByteArray& bytes, double version)
    {
        doc.SetFileVersion(version);
        const CArchiveException::Cause cause = LoadFailure(bytes, [&](CArchive& ar) {
            ar.m_pDocument = &doc;
            Object object;
            object.Serialize(ar);
        });
        doc.SetFileVersion(3.0);
        return cause;
    }

    CCorvaneDoc doc;
};
