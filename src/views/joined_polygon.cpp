#include "views/joined_polygon.h"

#include "curves/beta_joint.h"

namespace telvor {

// Q[0..3] are the first four points; for each further point the two inner points of its piece
// follow from the previous piece by the joint's conditions.
Polyline JoinedPolygon(const EditorState& s, double beta1, double beta2) {
    const int last = s.LastIndex;
    Polyline q;
    for (int i = 0; i <= 3; ++i) {
        q.push_back(ToPlane(s.Points[i]));
    }
    const BetaJoint joint(beta1, beta2);
    for (int k = 1; k <= last - 3; ++k) {
        const int j = 3 * k;
        PlanePoint first;
        first.x = joint.first(q[j - 1].x, q[j].x);
        first.y = joint.first(q[j - 1].y, q[j].y);
        PlanePoint second;
        second.x = joint.second(q[j - 2].x, q[j - 1].x, q[j].x);
        second.y = joint.second(q[j - 2].y, q[j - 1].y, q[j].y);
        q.push_back(first);
        q.push_back(second);
        q.push_back(ToPlane(s.Points[k + 3]));
    }
    return q;
}

}  // namespace telvor
