#pragma once

// Command ids bound to handlers, one table per class. A class that handles commands puts
// DECLARE_COMMAND_MAP() in its declaration and defines its table, linked to its base's:
//
//     const CommandMap& CMainFrame::ClassCommandMap()
//     {
//         static const CommandMap map(&CFrameWnd::ClassCommandMap(), {
//             cmd::Command(32771, &CMainFrame::OnBackgroundPaneOnly),
//             cmd::Update(32772, &CMainFrame::OnUpdateTablePaneOnly),
//             cmd::CommandRange(57616, 57631, &CCorvaneApp::OnOpenRecentFile),
//         });
//         return map;
//     }
//
// A command's handler and its update handler are found independently along the route (a class may
// have one without the other). The class's own entries come before its base's.

#include "platform/cmd_ui.h"

#include <functional>
#include <initializer_list>
#include <vector>

class CCmdTarget;

struct CommandEntry {
    unsigned first;
    unsigned last;
    std::function<void(CCmdTarget&, unsigned)> execute; // empty in an update entry
    std::function<void(CCmdTarget&, CCmdUI&)> update;   // empty in a command entry
};

class CommandMap {
public:
    CommandMap(const CommandMap* base, std::initializer_list<CommandEntry> entries) : m_base(base), m_entries(entries) {}

    // The first entry for the id with a handler of the kind asked for, here or in a base's table.
    const CommandEntry* Find(unsigned id, bool updateHandler) const;

private:
    const CommandMap* m_base;
    std::vector<CommandEntry> m_entries;
};

enum class CmdAction {
    Execute, // carry the command out
    Update,  // run its update handler with the given CCmdUI
    Probe,   // only find out whether something would carry it out
};

class CCmdTarget {
public:
    virtual ~CCmdTarget() = default;

    // Offers the command to this target and the targets it routes to; true when one of them had an
    // entry for it (and, for Execute and Update, ran it).
    virtual bool OnCmdMsg(unsigned id, CmdAction action, CCmdUI* ui);

    static const CommandMap& ClassCommandMap();

protected:
    virtual const CommandMap& GetCommandMap() const { return ClassCommandMap(); }
};

#define DECLARE_COMMAND_MAP()                                                                  \
public:                                                                                        \
    static const CommandMap& ClassCommandMap();                                                \
                                                                                               \
protected:                                                                                     \
    const CommandMap& GetCommandMap() const override { return ClassCommandMap(); }

namespace cmd {

template <class T>
CommandEntry Command(unsigned id, void (T::*handler)())
{
    return {id, id, [handler](CCmdTarget& target, unsigned) { (static_cast<T&>(target).*handler)(); }, {}};
}

template <class T>
CommandEntry CommandRange(unsigned first, unsigned last, void (T::*handler)(unsigned))
{
    return {first, last, [handler](CCmdTarget& target, unsigned id) { (static_cast<T&>(target).*handler)(id); }, {}};
}

template <class T>
CommandEntry UpdateRange(unsigned first, unsigned last, void (T::*handler)(CCmdUI*))
{
    return {first, last, {}, [handler](CCmdTarget& target, CCmdUI& ui) { (static_cast<T&>(target).*handler)(&ui); }};
}

template <class T>
CommandEntry Update(unsigned id, void (T::*handler)(CCmdUI*))
{
    return UpdateRange(id, id, handler);
}

} // namespace cmd
