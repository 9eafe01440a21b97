/*
 * Manages the lifetime of the document's contents, which sit together in m_state, and of the raw
 * pointers other parts keep to them. Settings come from the registry at construction, and some go
 * back there at destruction. Emptying the document first drops undo groups and view selections,
 * then destroys the objects they name.
 */
#include "app/corvane_doc.h"

#include "app/corvane_app.h"
#include "foundation/image.h"
#include "objects/draw_obj.h"
#include "objects/guide_line.h"
#include "platform/frame_wnd.h"
#include "res/command_ids.h"
#include "table/table.h"
#include "table/table_view.h"
#include "view/corvane_view.h"

#include <QLockFile>

// These are defaulted here because the header only forward-declares the classes held by
// unique_ptr, and destroying them needs the complete types.
CCorvaneDoc::State::State() = default;
CCorvaneDoc::State::State(State&&) noexcept = default;
CCorvaneDoc::State& CCorvaneDoc::State::operator=(State&&) noexcept = default;
CCorvaneDoc::State::~State() = default;

CCorvaneDoc::CCorvaneDoc()
{
    InitDocSettings();
}

CCorvaneDoc::~CCorvaneDoc()
{
    // The records go first, while the objects they hold can still reach this document.
    ClearAll();
    // Clearing the list in the destructor body destroys the objects while the document's other
    // members still exist.
    m_state.objects.clear();
    CCorvaneApp::SaveFixWordHistory(Settings().fixedTexts);
    CCorvaneApp::SaveFixWordInit(Settings().recentTexts);
    Settings().print.WriteToRegistry();
}

void CCorvaneDoc::InitDocSettings()
{
    m_state.settings = DocumentSettings::FromRegistry();
}

void CCorvaneDoc::SetImage(std::unique_ptr<CImage> image)
{
    if (image) {
        int dpiX = 0;
        int dpiY = 0;
        image->GetDPI(dpiX, dpiY);
        // Only the horizontal value is tested, but both axes are set.
        if (dpiX == 1) image->SetDPI(300, 300);
    }
    m_state.image = std::move(image);
}

bool CCorvaneDoc::HasImage() const
{
    // An image object without a bitmap handle counts as no image.
    return m_state.image && m_state.image->GetDibHandle();
}

CSize CCorvaneDoc::GetImageSize() const
{
    return HasImage() ? CSize(m_state.image->GetWidth(), m_state.image->GetHeight()) : CSize();
}

void CCorvaneDoc::SetTable(std::unique_ptr<CTable> table)
{
    m_state.table = std::move(table);
}

bool CCorvaneDoc::IsLoadedVersionCurrent() const
{
    return m_state.loadedVersion >= DocumentVersion::Current;
}

QString CCorvaneDoc::GetColumnName(int column)
{
    constexpr int columnNames = 256;
    if (column < 1 || column > columnNames) return {};
    const int index = column - 1;
    QString name;
    // Column 27 has index 26, giving "AA"; column 256 has index 255, giving 'I' (255 / 26 = 9) and
    // 'V' (remainder 21).
    if (index >= 26) name += QChar(u'A' + index / 26 - 1);
    name += QChar(u'A' + index % 26);
    return name;
}

void CCorvaneDoc::ForgetObjectReferences()
{
    ClearAll();
    ClearUndoGroups();
    ClearRedoGroups();
    if (m_pFormView) {
        m_pFormView->m_selection.clear();
        m_pFormView->m_guideSelection.clear();
    }
}

void CCorvaneDoc::DeleteContents()
{
    // This must come before the objects are destroyed, or the selections would keep dangling
    // pointers.
    ForgetObjectReferences();
    m_state.image.reset();
    m_state.table.reset();
    while (!m_state.objects.empty()) RemoveObject(m_state.objects.front().get());
    m_state.guides.clear();
    m_state.nextObjectNumber = 0;
    ClearTextOnlyClip();
}

void CCorvaneDoc::UpdateFrameMode()
{
    if (m_pTableView) m_pTableView->ShowTable();
    if (m_pFormView) m_pFormView->GetParentFrame().OnCommand(GetTable() ? ID_WINDOW_BOTH : ID_WINDOW_BACKGROUND_ONLY);
}

void CCorvaneDoc::SetCurrentRecord(int record)
{
    // Without a table the number is stored as given, with no range check.
    if (m_state.table && m_state.table->GetRowCount() == 0) return;
    Settings().currentRecord = record;
}
