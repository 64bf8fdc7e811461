#pragma once

#include "model/inc/Geo.h"
#include "model/inc/Point3.h"

#include <QRectF>

#include <string>

namespace nquarex::model::geo {

// A line of text placed at one point of the model: the anchor, vertex 0 of
// its GeoLabel shape. Its height, alignment and user flag are object
// attributes; its azimuth, dip, left-dip flag and tilt are attributes of the
// anchor vertex, from which it keeps two direction vectors for the renderers.
// Angles in degrees, azimuth clockwise from north.
class Label : public Geo
{
public:
    // Where the anchor lies on the text box (y grows downwards): 0 top-left,
    // 1 middle left, 2 bottom-left, 3 middle top, 4 centre, 5 middle bottom,
    // 6 top-right, 7 middle right, 8 bottom-right.
    enum Alignment : int
    {
        eTopLeft = 0,
        eMiddleLeft = 1,
        eBottomLeft = 2,
        eTopCentre = 3,
        eCentre = 4,
        eBottomCentre = 5,
        eTopRight = 6,
        eMiddleRight = 7,
        eBottomRight = 8
    };
    // Stored and returned as given; the views decide what a code means.
    using JustificationType = int;

    static const std::string m_s_key;
    // The largest metric height the label editors offer.
    static const int MAX_METRIC_SIZE = 32768;

    explicit Label(AttributeRegistry* registry = nullptr);
    Label(const Label& other);
    ~Label() override;

    const std::string& key() const override { return m_s_key; }
    bool empty() const override { return false; }
    Geo* create() const override;
    Geo* clone() const override;
    bool accept(GeoVisitor& visitor) const override;
    bool accept(GeoVisitor& visitor) override;
    // The anchor position.
    Point3<double> centroid() override;
    housekeeping::AbstractModel::Transformability transformable() override;
    // Moves the anchor's x and y into the target system (z kept); false and
    // the label unchanged when no transformation can be made or it fails.
    bool transformCoordSystem(const rkBase::RKCoordinateSystem& from, const rkBase::RKCoordinateSystem& to,
        const Model& model, rkBase::AbstractProgress* progress) override;

    void text(const std::string& text) { m_text = text; }
    const std::string& text() const { return m_text; }
    void justification(JustificationType justification) { m_justification = justification; }
    JustificationType justification() const { return m_justification; }
    // 4 (centre) when not stored.
    void alignment(Alignment alignment);
    Alignment alignment() const;
    // The metric height of the text; 0 when not stored.
    void setHeight(float height);
    float height() const;
    void isUserDefinedLabel(bool userDefined);
    bool isUserDefinedLabel() const;

    // Orientation; the angle getters answer -1 when nothing is stored.
    void azimuth(double azimuth);
    double azimuth() const;
    void dip(float dip, bool leftDip);
    double dip() const;
    bool isLeftDip() const;
    // Only 0 and 90 are kept: any value but exactly 90 stores 0.
    void tilt(double tilt);
    double tilt() const;

    // Setting a vector sets the angles it stands for, which then rewrite it.
    void horizontal_plane(const Point3<double>& plane);
    const Point3<double>& horizontal_plane() const { return m_horizontalPlane; }
    void vertical_plane(const Point3<double>& plane);
    const Point3<double>& vertical_plane() const { return m_verticalPlane; }

    // Creates or moves the anchor.
    void position(const Point3<double>& point);
    // The anchor; give the label its position first.
    Point3<double> position() const;

    // Moves rect (size kept) so that (x, y) lies where the alignment says.
    void alignRect(QRectF& rect, float x, float y) const;

private:
    void setTilt(double tilt);
    template<class T>
    void setObjectAttribute(const std::string& name, T value);
    template<class T>
    void setAnchorAttribute(const std::string& name, T value);
    bool anchorAttribute(const std::string& name, float& value) const;

    Point3<double> m_horizontalPlane;
    Point3<double> m_verticalPlane;
    std::string m_text;
    JustificationType m_justification = 0;
};

} // namespace nquarex::model::geo
