#pragma once

// Where the Improve feature of the editor stands.
enum class ImprovePhase { notStarted, improving, result, failed };
