/*
 * Runs a load callback on the given bytes and hands back the cause of the CArchiveException it
 * throws.
 */
#include "tests/support/archive_failure.h"

#include <gtest/gtest.h>

CArchiveException::Cause LoadFailure(const QByteArray& data, const std::function<void(CArchive&)>& read)
{
    CArchive ar = CArchive::ForLoading(data);
    try {
        read(ar);
    } catch (const CArchiveException& e) {
        return e.m_cause;
    }
    ADD_FAILURE() << "no archive exception for " << data.toHex().toStdString();
    // Only fills the return value; the failure recorded above already fails the test.
    return CArchiveException::badFormat;
}
