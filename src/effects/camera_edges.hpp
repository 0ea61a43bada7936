// What a screen shake jolts. The level camera remembers where it put the view's left and top edges at its last
// end step and eases from there toward its target at the next one, so a push on those remembered edges shows as
// a jolt that the camera then eases away. The level camera hands them out through this interface.
#pragma once

namespace fx {

class CameraEdges {
public:
    virtual double& remembered_left() = 0; // the camera's prev_x_view
    virtual double& remembered_top() = 0;  // the camera's prev_y_view

protected:
    ~CameraEdges() = default;
};

/// The room's level camera (the first instance that hands out its edges), or null when the room has none.
CameraEdges* level_camera_edges();

} // namespace fx
