#pragma once

// What the user answered when asked whether they enjoy the app.
enum class FeedbackAnswer { share, write, notNow };
