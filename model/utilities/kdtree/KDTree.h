#pragma once

#include "model/utilities/kdtree/KDTreeIterator.h"
#include "model/utilities/kdtree/KDTreeNode.h"
#include "model/utilities/kdtree/Point2D.h"
#include "model/utilities/kdtree/Point3D.h"

#include <limits>

namespace nquarex::model::mdl_utilities::kdtree {

// The model library's k-d tree: each position once with one
// value; exact look-up and closed-box walks. No rebalancing.
template<class P, class V, int N, class D = unsigned char, class C = int>
class KDTree
{
public:
    using Node = KDTreeNode<P, V, D>;
    using iterator = KDTreeIterator<P, V, N, D>;
    using const_iterator = KDTreeIterator<P, V, N, D>;

    KDTree() = default;
    KDTree(const KDTree& other)
    {
        for (iterator it = other.begin(); it != other.end(); ++it)
            insert(it.point(), it.value());
    }
    KDTree& operator=(const KDTree& other)
    {
        if (this != &other) {
            clear();
            for (iterator it = other.begin(); it != other.end(); ++it)
                insert(it.point(), it.value());
        }
        return *this;
    }
    virtual ~KDTree() { delete m_root; }

    bool empty() const { return m_root == nullptr; }
    C size() const { return m_size; }
    void clear()
    {
        delete m_root;
        m_root = nullptr;
        m_size = 0;
    }

    // True when the position was stored already (its value replaced).
    bool insert(const P& p, const V& value, V* old = nullptr)
    {
        Node* parent = nullptr;
        Node* found = descend(p, parent);
        if (found) {
            if (old)
                *old = found->m_value;
            found->m_value = value;
            return true;
        }
        addNode(p, value, parent);
        return false;
    }

    V& operator[](const P& p)
    {
        Node* parent = nullptr;
        Node* found = descend(p, parent);
        if (found)
            return found->m_value;
        return addNode(p, V(0), parent)->m_value;
    }

    bool erase(const P& p, V* old = nullptr)
    {
        Node* parent = nullptr;
        Node* found = descend(p, parent);
        if (!found)
            return false;
        if (old)
            *old = found->m_value;
        Node* replacement = replacementOf(found);
        if (!parent)
            m_root = replacement;
        else if (parent->m_left == found)
            parent->m_left = replacement;
        else
            parent->m_right = replacement;
        found->m_left = nullptr;
        found->m_right = nullptr;
        delete found;
        --m_size;
        return true;
    }

    iterator find(const P& p) const { return iterator(m_root, p, highest(), true); }
    iterator findInRange(const P& lower, const P& upper) const
    {
        return iterator(m_root, lower, upper, false);
    }
    iterator begin() const { return iterator(m_root, lowest(), highest(), false); }
    iterator end() const { return iterator(); }

    // Whether the position is stored; its value into value when it is.
    bool lookup(const P& p, V& value) const
    {
        Node* parent = nullptr;
        Node* found = descend(p, parent);
        if (!found)
            return false;
        value = found->m_value;
        return true;
    }

private:
    static P lowest()
    {
        P p;
        for (int i = 0; i < N; ++i)
            p[i] = -std::numeric_limits<double>::max();
        return p;
    }
    static P highest()
    {
        P p;
        for (int i = 0; i < N; ++i)
            p[i] = std::numeric_limits<double>::max();
        return p;
    }
    static bool samePosition(const P& a, const P& b)
    {
        for (int i = 0; i < N; ++i) {
            if (!(a[i] == b[i]))
                return false;
        }
        return true;
    }

    Node* descend(const P& p, Node*& parent) const
    {
        parent = nullptr;
        Node* n = m_root;
        while (n) {
            const int d = int(n->m_splitDimension);
            if (p[d] > n->m_point[d]) {
                parent = n;
                n = n->m_right;
            } else if (p[d] < n->m_point[d]) {
                parent = n;
                n = n->m_left;
            } else if (samePosition(p, n->m_point)) {
                return n;
            } else {
                parent = n;
                n = n->m_right;
            }
        }
        return nullptr;
    }

    Node* addNode(const P& p, const V& value, Node* parent)
    {
        Node* node = nullptr;
        if (!parent) {
            node = new Node(D(0), p, value);
            m_root = node;
        } else {
            const int d = int(parent->m_splitDimension);
            node = new Node(D((d + 1) % N), p, value);
            if (p[d] >= parent->m_point[d])
                parent->m_right = node;
            else
                parent->m_left = node;
        }
        ++m_size;
        return node;
    }

    // The node that takes n's place when n is removed (n's children are
    // reused; n itself is not deleted here).
    Node* replacementOf(Node* n)
    {
        if (!n->m_left && !n->m_right)
            return nullptr;
        if (!n->m_right) {
            n->m_right = n->m_left;
            n->m_left = nullptr;
        }
        const int d = int(n->m_splitDimension);
        Node* minParent = n;
        Node* m = findMin(n->m_right, n, d, minParent);
        Node* mReplacement = replacementOf(m);
        if (minParent->m_left == m)
            minParent->m_left = mReplacement;
        else
            minParent->m_right = mReplacement;
        m->m_left = n->m_left;
        m->m_right = n->m_right;
        m->m_splitDimension = n->m_splitDimension;
        return m;
    }

    // The node with the smallest coordinate d in the subtree of node, whose
    // parent is parent; its parent goes to minParent. A node that splits on
    // d can only have smaller values in its left subtree, but that subtree
    // is searched in full by the same rule (following left children alone
    // would miss smaller values in the right subtrees of nodes that split on
    // other coordinates and break the tree's order after an erase). On a tie
    // the right result is preferred; the node itself wins only when strictly
    // smaller.
    static Node* findMin(Node* node, Node* parent, int d, Node*& minParent)
    {
        Node* best = nullptr;
        Node* bestParent = nullptr;
        Node* leftParent = nullptr;
        Node* left = node->m_left ? findMin(node->m_left, node, d, leftParent) : nullptr;
        Node* right = nullptr;
        Node* rightParent = nullptr;
        if (int(node->m_splitDimension) != d && node->m_right)
            right = findMin(node->m_right, node, d, rightParent);
        if (left && right) {
            if (left->m_point[d] < right->m_point[d]) {
                best = left;
                bestParent = leftParent;
            } else {
                best = right;
                bestParent = rightParent;
            }
        } else if (left) {
            best = left;
            bestParent = leftParent;
        } else if (right) {
            best = right;
            bestParent = rightParent;
        }
        if (!best || node->m_point[d] < best->m_point[d]) {
            minParent = parent;
            return node;
        }
        minParent = bestParent;
        return best;
    }

    Node* m_root = nullptr;
    C m_size = 0;
};

} // namespace nquarex::model::mdl_utilities::kdtree
