#pragma once

#include "model/utilities/kdtree/KDTreeNode.h"

#include <deque>

namespace nquarex::model::mdl_utilities::kdtree {

// A walk over the nodes whose points lie in a closed box (box mode) or equal
// the lower corner (exact mode), in pre-order, left subtree first.
template<class P, class V, int N, class D = unsigned char>
class KDTreeIterator
{
public:
    using Node = KDTreeNode<P, V, D>;

    KDTreeIterator() = default;
    KDTreeIterator(Node* root, const P& lower, const P& upper, bool exact)
        : m_lower(lower)
        , m_upper(upper)
        , m_exact(exact)
    {
        if (root)
            m_stack.push_back(root);
        advance();
    }

    KDTreeIterator& operator++()
    {
        advance();
        return *this;
    }
    bool operator==(const KDTreeIterator& o) const { return m_current == o.m_current; }
    bool operator!=(const KDTreeIterator& o) const { return m_current != o.m_current; }

    Node* node() const { return m_current; }
    const P& point() const { return m_current->m_point; }
    V& value() const { return m_current->m_value; }

private:
    void advance()
    {
        m_current = nullptr;
        while (!m_stack.empty()) {
            Node* n = m_stack.back();
            m_stack.pop_back();
            const int d = int(n->m_splitDimension);
            m_lastSplit = n->m_splitDimension;
            if (n->m_right && m_upper[d] >= n->m_point[d])
                m_stack.push_back(n->m_right);
            if (n->m_left && m_lower[d] < n->m_point[d])
                m_stack.push_back(n->m_left);
            if (reported(n->m_point)) {
                m_current = n;
                return;
            }
        }
    }
    bool reported(const P& p) const
    {
        for (int i = 0; i < N; ++i) {
            if (m_exact) {
                if (!(p[i] == m_lower[i]))
                    return false;
            } else if (!(m_lower[i] <= p[i] && p[i] <= m_upper[i])) {
                return false;
            }
        }
        return true;
    }

    Node* m_current = nullptr;
    P m_lower;
    P m_upper;
    std::deque<Node*> m_stack;
    D m_lastSplit = 0;
    bool m_exact = false;
};

} // namespace nquarex::model::mdl_utilities::kdtree
