/*
 * Gathers the words of a dialog into a set by walking its child widgets, once for each tab page
 * and once more at the end. ReadsInEnglish then judges a single text. UnfoldPages, where a dialog
 * needs it, has to run before the texts are gathered, because hidden widgets are left out.
 */
#include "tests/support/shown_texts.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QRegularExpression>
#include <QTabWidget>
#include <QToolBar>

#include <algorithm>

namespace {

void AddText(std::set<QString>& texts, QString text)
{
    // The accelerator mark goes, so "&Save" is stored as "Save"; texts of blanks alone are
    // dropped.
    text.remove(QLatin1Char('&'));
    if (!text.trimmed().isEmpty()) texts.insert(text);
}

} // namespace

std::set<QString> ShownTexts(QWidget& dialog)
{
    std::set<QString> texts;
    AddText(texts, dialog.windowTitle());
    const auto collect = [&] {
        for (const QWidget* widget : dialog.findChildren<QWidget*>()) {
            // Asks whether the widget would show if the dialog did, so the dialog itself need not
            // be on screen.
            if (!widget->isVisibleTo(&dialog)) continue;
            if (const auto* label = qobject_cast<const QLabel*>(widget)) AddText(texts, label->text());
            if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) AddText(texts, button->text());
            if (const auto* group = qobject_cast<const QGroupBox*>(widget)) AddText(texts, group->title());
            if (const auto* combo = qobject_cast<const QComboBox*>(widget))
                for (int i = 0; i < combo->count(); ++i) AddText(texts, combo->itemText(i));
            // A toolbar's buttons show their names as tips.
            if (qobject_cast<const QToolBar*>(widget))
                for (const QAction* action : widget->actions()) AddText(texts, action->toolTip());
        }
    };
    for (QTabWidget* tabs : dialog.findChildren<QTabWidget*>()) {
        if (!tabs->isVisibleTo(&dialog)) continue;
        for (int i = 0; i < tabs->count(); ++i) {
            AddText(texts, tabs->tabText(i));
            // Only the current page's widgets count as visible, so each page is brought up before
            // collecting. The last tab stays selected afterwards.
            tabs->setCurrentIndex(i);
            collect();
        }
    }
    // Covers dialogs without tabs; texts met before are not doubled in the set.
    collect();
    return texts;
}

bool ReadsInEnglish(const QString& text)
{
    if (text.startsWith(QLatin1Char('/'))) return false;
    if (std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() > 0x7f; })) return false;
    static const QRegularExpression word(QStringLiteral("[A-Za-z]{3,}"));
    // A run of three or more letters counts unless it is all capitals: "Save As" is English
    // through "Save", while "PDF" and "OK" are not.
    for (const QRegularExpressionMatch& match : word.globalMatch(text))
        if (match.captured() != match.captured().toUpper()) return true;
    return false;
}

void UnfoldPages(QWidget& dialog)
{
    // Uses isVisible, so the dialog must be on screen for its buttons to be clicked.
    for (QAbstractButton* button : dialog.findChildren<QAbstractButton*>())
        if (button->isVisible() && button->text().endsWith(QStringLiteral(">>"))) button->click();
}
