/*
 * Looks up the pose of a machine in its current scene and draws the crane hook. The lookup returns
 * a zero pose at the first check that fails, so callers can add the values without testing Active.
 */
#include "view3d/models/machine_pose.h"

#include <array>

#include "view3d/models/construction_common.h"

namespace plenova::view3d::models {

MachinePose Machine_ScenePose(const MachineScene& scene, int32_t machineIndex) {
    MachinePose pose;
    const document::MacControlData* c = scene.Control;
    // MacControlNo serves only as a switch: once it is above 0, each machine takes the pose of its
    // own list, found by its own index.
    if (c == nullptr || scene.MacControlNo <= 0 || machineIndex <= 0) return pose;
    if (machineIndex > c->MacNum || !c->Mac.contains(machineIndex)) return pose;
    const document::MacSceneList& list = c->Mac(machineIndex);
    // The scene number has to pass both the stored count and the array's bounds before State is
    // read.
    if (list.SceneNo <= 0 || list.SceneNo > list.SceneCount || !list.State.contains(list.SceneNo))
        return pose;
    const document::MacSceneData& s = list.State(list.SceneNo);
    pose.Active = true;
    pose.MoveX = s.MoveX();
    pose.MoveY = s.MoveY();
    pose.ClimbHeight = s.ClimbHeight();
    pose.BodyAngle = s.BodyAngle();
    pose.UpperAngle = s.UpperAngle();
    pose.BoomAngle = s.BoomAngle();
    pose.JibAngle = s.JibAngle();
    pose.BoomExtend = s.BoomExtend();
    pose.WireLength = s.WireLength();
    return pose;
}

void GL_CraneHook(MeshSink& sink, float x, float zb) {
    // With zb = 5000 the shank runs from 4500 to 3900 and the hook from there down to 3500.
    CappedBar(sink, 30, x, 0, zb - 500, x, 0, zb - 1100);
    const float s = zb - 1100;
    const std::array<std::array<float, 2>, 7> p{{{0, s},
                                                 {-100, s - 100},
                                                 {-100, s - 300},
                                                 {0, s - 400},
                                                 {100, s - 300},
                                                 {100, s - 100},
                                                 {0, s}}};
    // The first corner is repeated as the seventh point, so six bars close the hexagon.
    for (std::size_t i = 0; i + 1 < p.size(); ++i)
        CappedBar(sink, 30, x, p[i][0], p[i][1], x, p[i + 1][0], p[i + 1][1]);
}

}  // namespace plenova::view3d::models
