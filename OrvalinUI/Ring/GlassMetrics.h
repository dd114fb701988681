#pragma once

// The constants of the glass look, in points.
struct GlassMetrics {
    // The main shadow.
    static constexpr double shadowRadius = 10;
    static constexpr double shadowOffsetY = 3;
    // How far past its outline a glass surface's shadow can show: the room a
    // view leaves around the shape.
    static constexpr double shadowReach = 20;
};
