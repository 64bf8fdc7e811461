#pragma once

#include "base/core/rkSurveyCoordinates.h"
#include "model/inc/BoundingBox.h"
#include "model/inc/Point3.h"

#include <osg/Array>
#include <osg/Geode>
#include <osg/Group>
#include <osg/MatrixTransform>
#include <osg/Switch>
#include <osg/ref_ptr>

#include <QObject>

#include <array>
#include <memory>
#include <string>

namespace rkBase {
class UnitManager;
}
namespace nquarex::model {
class Model;
}

namespace nquarex::vedra::vedra3d {

class BoundingBoxOSG;

// The controller of one box of a 3D view, the model's box or the box of its
// active seismic survey: it accepts or rejects new limits (telling the user
// why a box cannot be drawn), rebuilds the box node on request, passes the
// display switches on and draws the co-cursor. The view adds root() to its
// scene. GUI thread; scene changes hold the composite viewer's frame lock.
class BoundingBoxRendererOSG : public QObject
{
    Q_OBJECT

public:
    // An empty property means "elevation"; survey selects the survey box.
    BoundingBoxRendererOSG(model::Model& model, const std::string& property, bool survey);
    ~BoundingBoxRendererOSG() override;

    osg::Group* root() const { return m_root.get(); }
    osg::Switch* switch_result() const { return m_result.get(); }
    BoundingBoxOSG* node() const { return m_p_bb.get(); }

    // Stores the box when it can be drawn; false otherwise.
    bool bbox(const model::BoundingBox<double>& box);
    const model::BoundingBox<double>& storedBox() const { return m_box; }
    bool is_bbox_update_required(const model::BoundingBox<double>& box, double x, double y, double z) const;
    void axis_parameters(double& xmin, double& xmax, double& xinterval, double& ymin, double& ymax,
        double& yinterval, double& zmin, double& zmax, double& zinterval) const;
    void set_offset(double x, double y, double z);
    void set_label_scale(double x, double y, double z);
    // Rebuilds; whether a box is drawn.
    bool update_switch(bool build_labels);

    void bbox_on(bool on);
    bool bbox_on() const { return m_on; }
    bool is_bbox_on() const { return m_on; }
    void bbox_label(bool on);
    bool bbox_label() const { return m_labels; }
    bool is_bbox_label() const { return m_labels; }
    void bbox_grid(bool on);
    bool bbox_grid() const { return m_grid; }
    bool is_bbox_grid() const { return m_grid; }
    void bbox_directions(bool on);
    bool bbox_directions() const { return m_directions; }
    bool is_bbox_directions() const { return m_directions; }
    bool bbox_corner_indicator() const { return m_corner_indicator; }
    bool is_bbox_corner_indicator() const { return m_corner_indicator; }
    bool minimum_corner_live() const { return m_minimum_corner_live; }
    bool is_minimum_corner_live() const { return m_minimum_corner_live; }
    bool boxDrawn() const { return m_box_drawn; }

    void units_mode(std::shared_ptr<rkBase::UnitManager> xy, std::shared_ptr<rkBase::UnitManager> z);
    void depth_mode(int sign);
    void zScaleChanged();
    void setScaleForImageRequired(bool on);
    bool scaleForImageRequired() const;

    void setCoCursor(const model::Point3<double>& point, bool elevation);
    void hideCoCursor();
    bool isCoCursorOn() const;

    // The survey label orientation: which grid set a survey rotated by the
    // angle (degrees) shows.
    static int gridSetForRotation(double angle);

public slots:
    void bbox_corner_indicator(bool on);
    void minimum_corner_live(bool min_live) { m_minimum_corner_live = min_live; }

protected slots:
    void unitChanged();

protected:
    bool update_switch_bbox();
    bool valid_limits(const model::BoundingBox<double>& box) const;
    bool valid_limits(const rkSurveyCoordinates& survey) const { return survey.Valid(); }
    bool isBoxClockwise();

private:
    void hide();

    model::Model& m_model;
    std::string m_property;
    bool m_survey;
    bool m_box_drawn = false;
    bool m_limits_accepted = true;
    bool m_on = true;
    bool m_labels = false;
    bool m_grid = false;
    bool m_directions = false;
    bool m_corner_indicator = false;
    bool m_minimum_corner_live = true;
    std::array<double, 3> m_offset {0, 0, 0};
    std::array<double, 3> m_label_scale {1, 1, 1};
    rkSurveyCoordinates m_survey_coordinates;
    model::BoundingBox<double> m_box;
    osg::ref_ptr<osg::Group> m_root;
    osg::ref_ptr<osg::MatrixTransform> m_survey_transform;
    osg::ref_ptr<osg::Switch> m_result;
    osg::ref_ptr<BoundingBoxOSG> m_p_bb;
    osg::ref_ptr<osg::Geode> m_cocursor_geode;
    osg::ref_ptr<osg::Vec3Array> m_cocursor_vertices;
    model::Point3<double> m_cocursor_point {0.0, 0.0, 0.0};
};

} // namespace nquarex::vedra::vedra3d
