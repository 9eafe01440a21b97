/*
 * Resolves a command id through the chain of class tables, from the target's own class towards its
 * bases, and runs the handler found. The first entry with the wanted kind of handler wins, so a
 * derived class overrides its base.
 */
#include "platform/cmd_target.h"

const CommandEntry* CommandMap::Find(unsigned id, bool updateHandler) const
{
    for (const CommandMap* map = this; map; map = map->m_base) {
        for (const CommandEntry& entry : map->m_entries) {
            const bool hasKind = updateHandler ? bool(entry.update) : bool(entry.execute);
            if (hasKind && id >= entry.first && id <= entry.last)
                return &entry;
        }
    }
    return nullptr;
}

const CommandMap& CCmdTarget::ClassCommandMap()
{
    static const CommandMap map(nullptr, {});
    return map;
}

bool CCmdTarget::OnCmdMsg(unsigned id, CmdAction action, CCmdUI* ui)
{
    // Probe looks for an execute handler as Execute does, but then runs nothing.
    const CommandEntry* entry = GetCommandMap().Find(id, action == CmdAction::Update);
    if (!entry)
        return false;
    if (action == CmdAction::Update)
        entry->update(*this, *ui);
    else if (action == CmdAction::Execute)
        entry->execute(*this, id);
    return true;
}
