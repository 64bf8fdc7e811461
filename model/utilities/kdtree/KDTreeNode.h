#pragma once

namespace nquarex::model::mdl_utilities::kdtree {

// One stored point with its value; the split coordinate cycles with depth.
template<class P, class V, class D = unsigned char>
struct KDTreeNode
{
    KDTreeNode(D split, const P& point, const V& value)
        : m_splitDimension(split)
        , m_point(point)
        , m_value(value)
    {
    }
    ~KDTreeNode()
    {
        delete m_left;
        delete m_right;
    }
    KDTreeNode(const KDTreeNode&) = delete;
    KDTreeNode& operator=(const KDTreeNode&) = delete;

    D m_splitDimension;
    P m_point;
    V m_value;
    KDTreeNode* m_left = nullptr; // smaller on m_splitDimension
    KDTreeNode* m_right = nullptr; // equal or larger (other positions)
};

} // namespace nquarex::model::mdl_utilities::kdtree
