#pragma once
#include "platform/render2d/Quaternion.h"
#include "platform/render2d/Vector.h"

namespace platform {

// A 4 x 4 matrix of column vectors (m[row][column]); points are columns multiplied from the right.
struct Matrix4x4 {
    float m[4][4] = {{0}};

    static Matrix4x4 identity();
    static Matrix4x4 zero() { return {}; }
    static Matrix4x4 Translate(Vector3 t);
    static Matrix4x4 Rotate(const Quaternion& q);
    static Matrix4x4 Scale(Vector3 s);
    // Translation * rotation * scale.
    static Matrix4x4 TRS(Vector3 t, const Quaternion& q, Vector3 s);
    // An orthographic projection onto [-1, 1] in x, y and z.
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);

    float operator()(int row, int column) const { return m[row][column]; }
    float& operator()(int row, int column) { return m[row][column]; }
    Vector4 GetColumn(int i) const { return {m[0][i], m[1][i], m[2][i], m[3][i]}; }
    Vector4 GetRow(int i) const { return {m[i][0], m[i][1], m[i][2], m[i][3]}; }
    void SetColumn(int i, Vector4 v) { m[0][i] = v.x; m[1][i] = v.y; m[2][i] = v.z; m[3][i] = v.w; }
    void SetRow(int i, Vector4 v) { m[i][0] = v.x; m[i][1] = v.y; m[i][2] = v.z; m[i][3] = v.w; }

    Matrix4x4 operator*(const Matrix4x4& o) const;
    Vector4 operator*(Vector4 v) const;
    // With the projective divide.
    Vector3 MultiplyPoint(Vector3 p) const;
    // Affine: no divide.
    Vector3 MultiplyPoint3x4(Vector3 p) const;
    Vector3 MultiplyVector(Vector3 v) const;

    Matrix4x4 transpose() const;
    float determinant() const;
    // The inverse, or the zero matrix when the matrix is singular.
    Matrix4x4 inverse() const;
    bool isIdentity() const { return *this == identity(); }
    bool operator==(const Matrix4x4& o) const;
};

}  // namespace platform
