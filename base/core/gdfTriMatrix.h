#pragma once

#include "base/core/gdfVertex.h"

#include <iosfwd>

// A 3×3 matrix of doubles, stored row by row. Points are row vectors
// multiplied on the left (p' = p·M, see preMult), like gdfTransMatrix, so
// the in-place rotations append their step after what the matrix already does.
// Used for pure rotations, small linear solves and the minors of gdfTransMatrix.
class gdfTriMatrix
{
public:
    gdfTriMatrix() { setToIdentity(); }
    gdfTriMatrix(const gdfVertex& r0, const gdfVertex& r1, const gdfVertex& r2) { setTriMatrix(r0, r1, r2); }

    void setTriMatrix(const gdfVertex& r0, const gdfVertex& r1, const gdfVertex& r2);

    // No bounds check: rows and columns are 0 to 2.
    double operator()(int row, int col) const { return m[row][col]; }
    double& operator()(int row, int col) { return m[row][col]; }

    gdfVertex e1Dir() const { return {m[0][0], m[1][0], m[2][0]}; }
    gdfVertex e2Dir() const { return {m[0][1], m[1][1], m[2][1]}; }
    gdfVertex e3Dir() const { return {m[0][2], m[1][2], m[2][2]}; }

    void setToIdentity();
    void setToZero();
    void free() { }
    // Every value within ±GDF_EXACTNESS_LIMIT, inclusive.
    bool closeToZero() const;

    gdfTriMatrix operator*(const gdfTriMatrix& b) const;
    gdfTriMatrix& operator*=(const gdfTriMatrix& b) { return *this = *this * b; }
    gdfTriMatrix operator*(double f) const;
    gdfTriMatrix& operator*=(double f) { return *this = *this * f; }
    // A divisor within ±GDF_EXACTNESS_LIMIT is reported on standard error:
    // operator/ then answers the identity and operator/= leaves the matrix as it was.
    gdfTriMatrix operator/(double d) const;
    gdfTriMatrix& operator/=(double d);
    gdfTriMatrix operator+(const gdfTriMatrix& b) const;
    gdfTriMatrix operator-(const gdfTriMatrix& b) const;
    gdfTriMatrix& operator+=(const gdfTriMatrix& b) { return *this = *this + b; }
    gdfTriMatrix& operator-=(const gdfTriMatrix& b) { return *this = *this - b; }

    // M·v as a column vector.
    gdfVertex operator*(const gdfVertex& v) const;
    // v·M as a row vector.
    gdfVertex preMult(const gdfVertex& v) const;

    // Signed cofactor, computed cyclically.
    double coffactor(int row, int col) const;
    double determinant() const;
    // The inverse; the identity when the determinant is exactly 0. Callers that
    // must tell a singular matrix apart use invert(out) or determinant().
    gdfTriMatrix invert() const;
    // Returns the determinant; when it is exactly 0, out is left untouched.
    double invert(gdfTriMatrix& out) const;
    gdfTriMatrix transpose() const;

    // Append a rotation of points by a radians about x, y or z.
    void rotateX(double a);
    void rotateY(double a);
    void rotateZ(double a);
    // The same from a cosine and a sine, used as given (not normalised).
    void rotateX(double cosine, double sine);
    void rotateY(double cosine, double sine);
    void rotateZ(double cosine, double sine);
    // Append the rotation that carries the direction of v onto +x, +y or +z.
    // A vector along ±z has no horizontal part, so its first turn is skipped;
    // a zero vector appends nothing.
    void rotateToX(const gdfVertex& v);
    void rotateToY(const gdfVertex& v);
    void rotateToZ(const gdfVertex& v);

private:
    double m[3][3];
};

std::ostream& operator<<(std::ostream& os, const gdfTriMatrix& m);
std::istream& operator>>(std::istream& is, gdfTriMatrix& m);
