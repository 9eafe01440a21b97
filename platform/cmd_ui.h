#pragma once

// What an update handler sets for one command: enabled, checked and text. Applied to the command's
// action (shared by its menu item and toolbar button); without an action it only records the
// state, which is how a command is tested before it is carried out.

#include <QString>

class QAction;

class CCmdUI {
public:
    explicit CCmdUI(unsigned id, QAction* action = nullptr) : m_nID(id), m_action(action) {}

    void Enable(bool enabled = true);
    // 0 clears the check mark, any other value sets it.
    void SetCheck(int check = 1);
    void SetText(const QString& text);

    bool IsEnabled() const { return m_enabled; }
    // Whether a handler called Enable; a command whose handler did not is enabled by whether
    // anything carries it out.
    bool EnableChanged() const { return m_enableChanged; }
    // The menu item and toolbar button the state goes to; null while a command is only tested.
    QAction* GetAction() const { return m_action; }

    const unsigned m_nID;

private:
    QAction* m_action;
    bool m_enabled = true;
    bool m_enableChanged = false;
};
