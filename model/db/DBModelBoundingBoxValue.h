#pragma once

#include "model/db/DBKeyValue.h"
#include "model/inc/BoundingBox.h"

namespace nquarex::model::db {

// A bounding box of the model in its stored form ("ModelBoundingBox"): the
// minimum and maximum corners, the grid intervals, then the two flags of
// the box (user-defined boundaries first, user-defined intervals second).
// Survey boxes are stored in this form.
class DBModelBoundingBoxValue : public DBValue
{
public:
    DBModelBoundingBoxValue();
    explicit DBModelBoundingBoxValue(const BoundingBox<double>& box);

    bool load(QDataStream& in) override;
    bool save(QDataStream& out) override;

    const BoundingBox<double>& box() const { return m_box; }

protected:
    DBModelBoundingBoxValue(const QString& type, const BoundingBox<double>& box);

    BoundingBox<double> m_box;
};

// The model's own box ("ModelBoundingBox2"), with the model's two flags of
// how the box may grow.
class DBModelBoundingBox2Value : public DBModelBoundingBoxValue
{
public:
    DBModelBoundingBox2Value();
    DBModelBoundingBox2Value(const BoundingBox<double>& box, bool allowExpand, bool expandToRoundedExtents);

    bool load(QDataStream& in) override;
    bool save(QDataStream& out) override;

    bool allowExpand() const { return m_allowExpand; }
    bool expandToRoundedExtents() const { return m_expandToRoundedExtents; }

private:
    bool m_allowExpand = true;
    bool m_expandToRoundedExtents = true;
};

} // namespace nquarex::model::db
