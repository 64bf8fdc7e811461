#pragma once

#include "model/geo/WellDataContainer.h"

namespace nquarex::model::geo {

// The log curves of a well. Each data set is stored with the well under
// "$Well_Curve_Name_" + its name and in a ".wlc" file of the project.
class WellCurveContainer : public WellDataContainer
{
public:
    explicit WellCurveContainer(Well* well);
    ~WellCurveContainer() override;

    // The curve colour stored on the display-attribute well, else its colour.
    QColor color(const QString& dataSet, const QString& attribute) override;
    // Names a log data set on the well and gives its curves the colours
    // registered for their attributes.
    void updateWell(const QString& dataSet, const QStringList& attributes);
    std::string dataIDAttribute() const override;
    // Sets both flags only; the caller clears them first.
    void hasDipsAndLogs(bool& hasDips, bool& hasLogs) const;
    // The largest measured depth over the stored data sets; 0 without any.
    double maximumDataMD();

protected:
    QString dataSetTypeString() const override;
    QString dataSetTypeShortString() const override;
    QString dataDirectoryName() const override { return QStringLiteral("well_curve/"); }
    QString dataFileExtension(bool withDot) const override;
    std::string dataNamePrefix() const override { return "$Well_Curve_Name_"; }
    std::string dataNamePrefix2() const override { return "$well_curve_name"; }
};

} // namespace nquarex::model::geo
