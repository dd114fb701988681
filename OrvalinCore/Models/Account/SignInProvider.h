#pragma once

#include "OrvalinCore/Support/EnumTraits.h"

// The identity providers offered for browser sign-in. The raw text names the
// provider in the account server's sign-in path.
enum class SignInProvider { apple, google, microsoft };

template <>
struct EnumTraits<SignInProvider> {
    static constexpr std::array cases{
        std::pair{SignInProvider::apple, "apple"},
        std::pair{SignInProvider::google, "google"},
        std::pair{SignInProvider::microsoft, "microsoft"},
    };
};
