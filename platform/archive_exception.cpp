/*
 * Builds the exception an archive throws: the cause picks the fixed text that what() returns and
 * stays readable in m_cause for handlers.
 */
#include "platform/archive_exception.h"

namespace {

const char* CauseText(CArchiveException::Cause cause)
{
    switch (cause) {
    case CArchiveException::endOfFile: return "archive: unexpected end of data";
    case CArchiveException::badIndex: return "archive: bad object or class index";
    case CArchiveException::badClass: return "archive: unknown or unexpected class";
    case CArchiveException::badSchema: return "archive: class stored with another schema";
    case CArchiveException::badFormat: return "archive: bad format";
    }
    // Reached only for a value outside the enumerators, so runtime_error never gets a null text.
    return "archive: error";
}

} // namespace

CArchiveException::CArchiveException(Cause cause) : std::runtime_error(CauseText(cause)), m_cause(cause) {}
