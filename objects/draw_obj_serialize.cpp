/*
 * Reads and writes the base part of an object's record through one sequence of calls for both
 * directions. The order of the calls is the format, and the file version decides which fields an
 * older record has. Storing uses the current version throughout. A derived class calls Serialize
 * first and then SerializeKind, as CDrawRect does, which puts the kind after the shared fields.
 */
#include "objects/draw_obj.h"

#include "app/corvane_doc.h"
#include "foundation/wide_string_archive.h"
#include "objects/record_fields.h"
#include "objects/record_versions.h"
#include "platform/archive.h"
#include "platform/cp932.h"

IMPLEMENT_SERIAL(CDrawObj, CObject, 1)

namespace {

// Records older than the wide texts hold the text in code page 932.
void SerializeText(CArchive& ar, QString& text, double version)
{
    if (ar.IsStoring() || version >= RecordVersion::WideText) {
        SerializeWString(ar, text);
    } else {
        text = CStringToWString(ar.ReadString());
    }
}

} // namespace

double CDrawObj::LoadingVersion(const CArchive& ar)
{
    // An archive without a document has no file version to ask, so it is read as current.
    if (ar.IsStoring() || !ar.m_pDocument) return RecordVersion::Current;
    return ar.m_pDocument->GetFileVersion();
}

void CDrawObj::SerializeKind(CArchive& ar, int classKind)
{
    if (ar.IsStoring()) {
        ar << static_cast<WORD>(classKind);
    } else {
        WORD kind = 0;
        ar >> kind;
        // The kind word doubles as a check that the record is still in step with the reader.
        if (kind != classKind) throw CArchiveException(CArchiveException::badFormat);
        m_nKind = kind;
    }
}

void CDrawObj::Serialize(CArchive& ar)
{
    if (ar.IsLoading()) m_pDocument = ar.m_pDocument;
    const double version = LoadingVersion(ar);
    const bool hasCalculation = version >= RecordVersion::Calculation;

    SerializeCoordinate(ar, m_rcPosition.left);
    SerializeCoordinate(ar, m_rcPosition.top);
    SerializeCoordinate(ar, m_rcPosition.right);
    SerializeCoordinate(ar, m_rcPosition.bottom);
    SerializeInt(ar, m_nHorzAlign);
    SerializeInt(ar, m_nVertAlign);
    SerializeInt(ar, m_nLinkColumn);
    SerializeColor(ar, m_crText);
    SerializeFlagPair(ar, m_bFixed, m_bEvenSpacing);
    SerializeFlagPair(ar, m_bTransparent, m_bVertical);
    SerializeFlag(ar, m_bAutoSize);
    SerializeInt(ar, m_nMaxLines);
    SerializeCoordinate(ar, m_nCharSpacing);
    if (hasCalculation) {
        SerializeCoordinate(ar, m_nLineSpacing);
        SerializeInt(ar, m_nNumber);
        // A stored expression may carry NULs after its end; they are not part of it.
        if (ar.IsStoring()) ar << m_strExpression;
        else m_strExpression = CStringToWString(ar.ReadString());
        SerializeCString(ar, m_strCalcExtra);
        SerializeInt(ar, m_nRounding);
        SerializeInt(ar, m_nDecimals);
        SerializeFlag(ar, m_bEraseBack);
    } else {
        // Older records have no number; 0 stands for none, and DrawLinkLabels shows no number
        // label for it.
        m_nNumber = 0;
    }
    SerializeFont(ar, m_logFont);
    SerializeText(ar, m_strText, version);
    if (version >= RecordVersion::KeepAspect) SerializeFlag(ar, m_bKeepAspect);
    else m_bKeepAspect = false;

    if (!m_strExpression.isEmpty()) {
        m_bCalcPending = true;
        m_bCalcPendingNext = true;
        // The reference list is not part of the record; it is rebuilt from the expression.
        ParseCalcReferences(m_strExpression);
    }
}
