/*
 * Implements a doubly linked list whose nodes are allocated in blocks. Unused nodes wait on a free
 * list chained through pNext, from which NewNode takes and to which FreeNode returns, while the
 * blocks own the memory. Blocks are kept as long as the list holds an element and dropped together
 * once it is empty.
 */
#include "foundation/wide_string_list.h"

#include "foundation/wide_string_archive.h"
#include "platform/archive.h"

#include <algorithm>
#include <stdexcept>

IMPLEMENT_SERIAL(CWStringList, CObject, 1)

struct CWStringList::Node {
    Node* pNext = nullptr;
    Node* pPrev = nullptr;
    QString text;
};

CWStringList::CWStringList(int blockSize) : m_nBlockSize(std::max(blockSize, 1)) {}

CWStringList::~CWStringList() = default;

// A position is the node pointer itself, so it must not be null on entry; it becomes null after
// the last element.
QString CWStringList::GetNext(POSITION& position) const
{
    const Node* node = position;
    position = node->pNext;
    return node->text;
}

CWStringList::Node* CWStringList::NewNode()
{
    if (!m_pNodeFree) {
        auto block = std::make_unique<Node[]>(static_cast<size_t>(m_nBlockSize));
        for (int i = 0; i < m_nBlockSize; ++i) {
            block[i].pNext = m_pNodeFree;
            m_pNodeFree = &block[i];
        }
        m_blocks.push_back(std::move(block));
    }
    // The node still carries its free-list link, so the caller must set pNext as well as pPrev.
    Node* node = m_pNodeFree;
    m_pNodeFree = node->pNext;
    ++m_nCount;
    return node;
}

void CWStringList::FreeNode(Node* node)
{
    node->text = QString();
    node->pPrev = nullptr;
    node->pNext = m_pNodeFree;
    m_pNodeFree = node;
    // Removing the last element drops all blocks, including the one holding this node, so the node
    // must not be used after this call.
    if (--m_nCount == 0)
        RemoveAll();
}

CWStringList::POSITION CWStringList::AddTail(const QString& text)
{
    Node* node = NewNode();
    node->text = text;
    node->pPrev = m_pNodeTail;
    node->pNext = nullptr;
    if (m_pNodeTail)
        m_pNodeTail->pNext = node;
    else
        m_pNodeHead = node;
    m_pNodeTail = node;
    return node;
}

QString CWStringList::RemoveHead()
{
    if (!m_pNodeHead)
        throw std::logic_error("CWStringList::RemoveHead on an empty list");
    Node* node = m_pNodeHead;
    // The text is moved out and the head relinked first, because FreeNode clears the node and may
    // release it.
    QString text = std::move(node->text);
    m_pNodeHead = node->pNext;
    if (m_pNodeHead)
        m_pNodeHead->pPrev = nullptr;
    else
        m_pNodeTail = nullptr;
    FreeNode(node);
    return text;
}

void CWStringList::RemoveAll()
{
    m_pNodeHead = m_pNodeTail = m_pNodeFree = nullptr;
    m_nCount = 0;
    m_blocks.clear();
}

void CWStringList::Serialize(CArchive& ar)
{
    CObject::Serialize(ar);
    if (ar.IsStoring()) {
        ar.WriteCount(static_cast<DWORD>(m_nCount));
        for (const Node* node = m_pNodeHead; node; node = node->pNext)
            WriteWString(ar, node->text);
        return;
    }
    const DWORD count = ar.ReadCount();
    ar.RequireRemaining(std::uint64_t{count} * leastArchivedWStringSize);
    // Loaded strings are appended behind the elements the list already holds.
    for (DWORD i = 0; i < count; ++i)
        AddTail(ReadWString(ar));
}
