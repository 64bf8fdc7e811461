#pragma once

#include "base/core/gdfTriMatrix.h"
#include "base/core/gdfTuple_4.h"
#include "base/core/gdfVertex.h"

#include <iosfwd>
#include <vector>

// The system's 4×4 affine and projective transformation, stored row by row.
//
// Points are row vectors multiplied on the left: p' = (x, y, z, 1)·M. The
// translation lies in row 3, the projective part in column 3, and A·B applies
// A first, then B. The in-place builders (rotate*, scale*) multiply on the
// right, so each new step acts after what the matrix already does; translate
// adds to row 3. Angles are radians; rotations are right-handed.
class gdfTransMatrix
{
public:
    using Rows = double[4][4];

    gdfTransMatrix() { setToIdentity(); }
    explicit gdfTransMatrix(const Rows& values);
    explicit gdfTransMatrix(const double (*rows)[4]);
    gdfTransMatrix(const gdfTuple_4& r0, const gdfTuple_4& r1, const gdfTuple_4& r2, const gdfTuple_4& r3)
    {
        setTransMatrix(r0, r1, r2, r3);
    }

    void setTransMatrix(
        const gdfTuple_4& r0, const gdfTuple_4& r1, const gdfTuple_4& r2, const gdfTuple_4& r3);

    Rows& getMatrix() { return m; }
    const Rows& getMatrix() const { return m; }
    // No bounds check: rows and columns are 0 to 3.
    double operator()(int row, int col) const { return m[row][col]; }
    double& operator()(int row, int col) { return m[row][col]; }

    void setToIdentity();
    void setToZero();
    void setRotateX90(); // +90° about x
    void setRotateX_90(); // −90° about x
    void free() { }
    bool valid() const;
    bool isIdentity() const;
    bool operator==(const gdfTransMatrix& o) const;
    bool operator!=(const gdfTransMatrix& o) const { return !(*this == o); }

    gdfTransMatrix operator*(const gdfTransMatrix& b) const;
    gdfTransMatrix& operator*=(const gdfTransMatrix& b) { return *this = *this * b; }
    gdfTransMatrix operator*(double f) const;
    gdfTransMatrix& operator*=(double f) { return *this = *this * f; }
    // A divisor within ±GDF_EXACTNESS_LIMIT is reported on standard error:
    // operator/ then answers the identity and operator/= leaves the matrix as it was.
    gdfTransMatrix operator/(double d) const;
    gdfTransMatrix& operator/=(double d);
    gdfTransMatrix operator+(const gdfTransMatrix& b) const;
    gdfTransMatrix operator-(const gdfTransMatrix& b) const;
    gdfTransMatrix& operator+=(const gdfTransMatrix& b) { return *this = *this + b; }
    gdfTransMatrix& operator-=(const gdfTransMatrix& b) { return *this = *this - b; }

    // Translations: add to (or subtract from) row 3.
    gdfTransMatrix operator+(const gdfVertex& t) const;
    gdfTransMatrix operator-(const gdfVertex& t) const;
    gdfTransMatrix& operator+=(const gdfVertex& t);
    gdfTransMatrix& operator-=(const gdfVertex& t);
    void translate(const gdfVertex& t) { *this += t; }
    void translate(double x, double y, double z) { *this += gdfVertex(x, y, z); }
    void transpose();

    // (x, y, z, 1)·M without the division by w (affine use).
    gdfVertex preMult(const gdfVertex& v) const;
    gdfVertex parallel(const gdfVertex& v) const { return preMult(v); }
    gdfVertex preMultRot(const gdfVertex& v) const { return preMult(v); }
    // (x, y, z, 1)·M divided by its fourth component.
    gdfVertex preMultd(const gdfVertex& v) const;
    void qPreMult(gdfVertex& v) const { v = preMult(v); }
    void qPreMult(double& x, double& y, double& z) const;
    void qPreMultD(gdfVertex& v) const { v = preMultd(v); }
    // preMult in place on every vertex.
    void transform(std::vector<gdfVertex>& vertices) const;
    // Column convention: M·(x, y, z, 1) divided by w = m30·x + m31·y + m32·z + m33.
    gdfVertex operator*(const gdfVertex& v) const;
    // Column convention without the division.
    gdfVertex operator%(const gdfVertex& v) const;
    // M·t as a column vector.
    gdfTuple_4 operator*(const gdfTuple_4& t) const;
    // t·M as a row vector.
    gdfTuple_4 preMult(const gdfTuple_4& t) const;

    void rotateX(double a);
    void rotateY(double a);
    void rotateZ(double a);
    // Rotation by a radians about the axis through the origin.
    void rotate(const gdfVertex& axis, double a);
    void scaleX(double s);
    void scaleY(double s);
    void scaleZ(double s);
    void scaleXYZ(double s);
    void scale(const gdfVertex& factors);
    // Declared for scaling about a centre but not available: reports so on
    // standard error and leaves the matrix unchanged.
    void scale(const gdfVertex& axis, double factor, const gdfVertex& centre);

    gdfTransMatrix rX(double a) const;
    gdfTransMatrix rY(double a) const;
    gdfTransMatrix rZ(double a) const;
    gdfTransMatrix sX(double s) const;
    gdfTransMatrix sY(double s) const;
    gdfTransMatrix sZ(double s) const;
    gdfTransMatrix sXYZ(double s) const;
    gdfTransMatrix sXYZ(const gdfVertex& factors) const;
    gdfTransMatrix tXYZ(const gdfVertex& t) const;

    // The 3×3 minor left when row and col are deleted, rows and columns taken
    // cyclically (row+1, row+2, row+3 modulo 4).
    gdfTriMatrix coMatrix(int row, int col) const;
    // Determinant of coMatrix(row, col), no sign applied.
    double coffactor(int row, int col) const;
    double determinant() const;
    // The inverse; the identity when the determinant is exactly 0, which
    // callers that must tell a singular matrix apart check with determinant().
    gdfTransMatrix invert() const;

private:
    double m[4][4];
};

// One row per line, four values separated by blanks, in the stream's number format.
std::ostream& operator<<(std::ostream& os, const gdfTransMatrix& m);
std::istream& operator>>(std::istream& is, gdfTransMatrix& m);

extern const gdfTransMatrix I_Trans;
