#pragma once

#include "base/core/gdfTransMatrix.h"
#include "base/core/rkSurveyCoordinatePoints.h"
#include "base/core/rkSurveyPoint.h"
#include "base/core/rkUnits.h"

#include <string>

class gdfVertex;

// The grid of a 3D seismic survey (inline and crossline numbers) placed in the
// world. Three survey points, grid nodes with known world positions, define an
// affine map from which the survey-to-world and world-to-survey matrices are
// solved. Grid coordinates are planar, the inline number on the first axis and
// the crossline number on the second.
//
// A reader fills `points` while scanning trace headers, then calls
// CalculateSurveyCoordinates and CalculateTransMatrices, retries with
// RecalculateSurveyCoordinates when that fails, and finally drops the stored
// traces with ClearStoredSurveyCoordinates. Positions taken from `points` are
// turned into metres with `units`.
class rkSurveyCoordinates
{
public:
    // Carried with the survey, not interpreted here.
    enum type : int
    {
        DEFAULT_TYPE = 0
    };

    rkSurveyCoordinates();
    rkSurveyCoordinates(const rkSurveyCoordinates&) = default;
    // Assignment copies everything except `units` and `points`, which belong
    // to the reader that fills this object.
    rkSurveyCoordinates& operator=(const rkSurveyCoordinates& other);
    void Copy(const rkSurveyCoordinates& other) { *this = other; }

    // Whether the two surveys place the grid nodes (0, 0) and (100, 100) within
    // two grid units of each other. Names are not compared.
    bool equal(const rkSurveyCoordinates& other) const;
    bool operator==(const rkSurveyCoordinates& other) const { return equal(other); }

    const std::string& name() const { return surveyName; }
    void setName(const std::string& name) { surveyName = name; }
    const type& LineType() const { return lineType; }
    void SetLineType(type t) { lineType = t; }
    void SetFaultFlags(bool twoFlags) { faultFlags = twoFlags; }
    bool TwoFaultFlags() const { return faultFlags; }
    // The matrices have been solved from the three points.
    bool Valid() const { return valid; }
    bool ThirdPointMissing() const { return thirdPointMissing; }

    const rkSurveyPoint& One() const { return pointOne; }
    const rkSurveyPoint& Two() const { return pointTwo; }
    const rkSurveyPoint& Three() const { return pointThree; }
    rkSurveyPoint& One() { return pointOne; }
    rkSurveyPoint& Two() { return pointTwo; }
    rkSurveyPoint& Three() { return pointThree; }
    // 1 gives the second point, 2 the third, any other index the first.
    const rkSurveyPoint& SurveyPoint(int index) const;

    void SetOne(const rkSurveyPoint& p) { pointOne = p; }
    void SetTwo(const rkSurveyPoint& p) { pointTwo = p; }
    void SetThree(const rkSurveyPoint& p) { pointThree = p; }
    // The position's z is ignored.
    void SetOne(double inlineNumber, double xlineNumber, const gdfVertex& position);
    void SetTwo(double inlineNumber, double xlineNumber, const gdfVertex& position);
    void SetThree(double inlineNumber, double xlineNumber, const gdfVertex& position);
    void SetOne(double inlineNumber, double xlineNumber, double x, double y);
    void SetTwo(double inlineNumber, double xlineNumber, double x, double y);
    void SetThree(double inlineNumber, double xlineNumber, double x, double y);
    // Index 0, 1 or 2; any other index changes nothing.
    void SetSurveyPoint(int index, double inlineNumber, double xlineNumber, double x, double y);

    // Number of inlines (first to third point) and crosslines (first to second point).
    int inlines() const;
    int xlines() const;
    // World distance between neighbouring inlines and between neighbouring crosslines.
    double inlineDistance() const { return inlineSpacing; }
    double xlineDistance() const { return xlineSpacing; }
    // Steps between successive inline and crossline numbers.
    double InlineInterval() const { return inlineInterval; }
    double XlineInterval() const { return xlineInterval; }
    // Counter-clockwise rotation, in degrees, from grid directions to world directions.
    double GridRotation() const { return gridRotation; }
    const gdfTransMatrix& SurveyToWorld() const { return surveyToWorld; }
    const gdfTransMatrix& WorldToSurvey() const { return worldToSurvey; }

    // In: inline and crossline in x and y (z ignored). Out: world x, y, z.
    void Survey2World(gdfVertex& v) const;
    void Survey2World(double& first, double& second, double& third) const;
    // In: world x, y, z. Out: inline and crossline in x and y, z set to 0.
    void World2Survey(gdfVertex& v) const;
    void World2Survey(double& x, double& y, double& z) const;

    // The three points still hold the default survey.
    bool DefaultsSet() const;
    // Resets everything except `units` and `points`.
    void SetDefaults();
    // Drops the gatherer's stored traces, keeping its records and ranges.
    void ClearStoredSurveyCoordinates();

    // Picks the three points from the gatherer; false, changing nothing, when
    // it holds no usable line.
    bool CalculateSurveyCoordinates();
    // Solves both matrices from the three points. On failure the object keeps
    // its points and matrices and is marked not valid.
    bool CalculateTransMatrices();
    // An alternative solution by an exact affine fit through the three points.
    void CalculateTransMatrices1();
    // Moves the points onto the grid corners they span and derives the spacings.
    void resetPoints();
    // A second attempt from the stored traces with the grid edges trimmed.
    bool RecalculateSurveyCoordinates();

    rkUnits units;
    rkSurveyCoordinatePoints points;

private:
    void copyDefinition(const rkSurveyCoordinates& other);

    std::string surveyName;
    bool valid = false;
    bool thirdPointMissing = false;
    type lineType = DEFAULT_TYPE;
    bool faultFlags = true;
    double auxiliaryA = 100.0;
    double auxiliaryB = 100.0;
    double inlineInterval = 1.0;
    double xlineInterval = 1.0;
    double inlineSpacing = 12.5;
    double xlineSpacing = 12.5;
    double gridRotation = 0.0;
    gdfTransMatrix surveyToWorld;
    gdfTransMatrix worldToSurvey;
    rkSurveyPoint pointOne;
    rkSurveyPoint pointTwo;
    rkSurveyPoint pointThree;
};
