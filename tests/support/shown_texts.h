#pragma once

// What a dialog shows a user in words, for checks that none of it is left in English.

#include <QString>

#include <set>

class QWidget;

// The texts of the dialog's labels, buttons, group boxes, combo box items, tabs and toolbar tips,
// on every one of its tabs, without accelerator marks.
std::set<QString> ShownTexts(QWidget& dialog);

// A word of Latin letters and nothing Japanese. Acronyms ("HTML", "PDF") and paths read the same
// in Japanese.
bool ReadsInEnglish(const QString& text);

// Opens the pages a dialog folds under a ">>" button, as a user opens them.
void UnfoldPages(QWidget& dialog);
