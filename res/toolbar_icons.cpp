/*
 * Gives a toolbar button its icon and tip by command id. ToolBarIcon tries the table of theme
 * names first and the program's own drawings second, and returns a null icon for a command found
 * in neither. The theme names are resolved through Qt's icon theme, which UseToolBarIconTheme sets
 * for the whole application.
 */
#include "res/toolbar_icons.h"

#include "res/command_pictures.h"

#include <QStandardPaths>
#include <QStringList>

#include <algorithm>
#include <iterator>

namespace res {
namespace {

// The theme the common commands' pictures come from, whatever the desktop uses.
const QString kIconTheme = QStringLiteral("breeze");

// The commands every desktop program has, under their freedesktop icon names.
struct ThemePicture {
    unsigned id;
    const char* name;
};

// An id listed here never reaches CommandPicture, so adding one replaces the program's own drawing
// for that command.
constexpr ThemePicture kThemePictures[] = {
    {57600, "document-new"},          {57601, "document-open"},          {57603, "document-save"},
    {32895, "document-print-preview"}, {57607, "document-print"},        {57643, "edit-undo"},
    {57644, "edit-redo"},             {57635, "edit-cut"},               {57634, "edit-copy"},
    {57637, "edit-paste"},            {57632, "edit-delete"},            {57636, "edit-find"},
    {57641, "edit-find-replace"},     {118, "zoom-in"},                  {119, "zoom-out"},
    {32860, "zoom-original"},         {32968, "zoom-fit-page"},          {32790, "object-order-front"},
    {32791, "object-order-back"},     {32794, "align-vertical-top"},     {32795, "align-vertical-bottom"},
    {32796, "align-horizontal-left"}, {32797, "align-horizontal-right"}, {32994, "align-vertical-center"},
    {32995, "align-horizontal-center"}, {32996, "distribute-vertical"},  {32997, "distribute-horizontal"},
    {32991, "object-rotate-left"},    {32992, "object-rotate-right"},    {59397, "format-text-bold"},
    {59398, "format-text-italic"},    {59400, "format-text-underline"},  {59399, "format-text-color"},
};

// Tips of the buttons whose commands have no menu item to name them.
struct ButtonTip {
    unsigned id;
    const char8_t* tip;
};

// Searched apart from the theme table, so an id may stand in both: 59397 has an icon name there
// and a tip here.
constexpr ButtonTip kTips[] = {
    {32951, u8"自動表認識"},
    {32979, u8"表範囲指定"},
    {33055, u8"表オブジェクトの作成"},
    {32946, u8"オブジェクトの一括透過"},
    {32926, u8"オブジェクトの透過表示"},
    {32940, u8"オブジェクトの一括固定"},
    {32936, u8"オブジェクトの選択固定"},
    {59394, u8"ｻｲｽﾞ増加"},
    {59395, u8"ｻｲｽﾞ減小"},
    {59396, u8"ｻｲｽﾞ自動設定"},
    {59397, u8"太字"},
    {59398, u8"斜体"},
    {59400, u8"下線"},
    {59399, u8"色"},
};

// Linear search for either entry type, which needs only a member `id`. The first match wins; the
// pointer leads into the table itself, and null means no match.
template <typename Entry, std::size_t N>
const Entry* Find(const Entry (&table)[N], unsigned id)
{
    const auto found = std::find_if(std::begin(table), std::end(table), [id](const Entry& e) { return e.id == id; });
    return found == std::end(table) ? nullptr : found;
}

} // namespace

void UseToolBarIconTheme()
{
    // Some platforms (the headless one among them) look for themes nowhere but in resources.
    QStringList paths = QIcon::themeSearchPaths();
    // Folders found in the system's data locations go behind the paths already set, which keep
    // their precedence, and a folder already listed is not added twice.
    for (const QString& folder : QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, QStringLiteral("icons"),
                                                           QStandardPaths::LocateDirectory))
        if (!paths.contains(folder)) paths.append(folder);
    QIcon::setThemeSearchPaths(paths);
    QIcon::setThemeName(kIconTheme);
}

QIcon ToolBarIcon(unsigned commandId)
{
    // The table decides, not the theme: a name the theme cannot supply does not fall through to
    // the drawings.
    if (const ThemePicture* themed = Find(kThemePictures, commandId)) return QIcon::fromTheme(QString::fromLatin1(themed->name));
    if (const PictureDrawing drawing = CommandPicture(commandId)) return DrawnIcon(drawing);
    return {};
}

QString ToolBarTip(unsigned commandId)
{
    const ButtonTip* tip = Find(kTips, commandId);
    return tip ? QString::fromUtf8(reinterpret_cast<const char*>(tip->tip)) : QString();
}

} // namespace res
