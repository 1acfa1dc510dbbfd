#include "views/joined_polygon.h"

namespace telvor {

// Q[0..3] are the first four points; for each further point the two inner points of its piece
// follow from the previous piece: the first derivative leaving the joint is beta1 times the one
// arriving, the second is beta1^2 times the one arriving plus beta2 times the first.
Polyline JoinedPolygon(const EditorState& s, double beta1, double beta2) {
    const int last = s.LastIndex;
    Polyline q;
    for (int i = 0; i <= 3; ++i) {
        q.push_back(ToPlane(s.Points[i]));
    }
    const Extended b1 = beta1;
    const Extended b2 = beta2;
    const Extended c1 = ((2 * b1) + (2 * b1) * b1) + b2 / 2;
    const Extended c2 = ((2 * b1 + 1) + b1 * b1) + b2 / 2;
    for (int k = 1; k <= last - 3; ++k) {
        const int j = 3 * k;
        PlanePoint first;
        first.x = (q[j].x - q[j - 1].x) * b1 + q[j].x;
        first.y = (q[j].y - q[j - 1].y) * b1 + q[j].y;
        PlanePoint second;
        second.x = ((b1 * b1) * q[j - 2].x - c1 * q[j - 1].x) + c2 * q[j].x;
        second.y = ((b1 * b1) * q[j - 2].y - c1 * q[j - 1].y) + c2 * q[j].y;
        q.push_back(first);
        q.push_back(second);
        q.push_back(ToPlane(s.Points[k + 3]));
    }
    return q;
}

}  // namespace telvor
