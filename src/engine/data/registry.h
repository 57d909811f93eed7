#pragma once

#define REBLOOM_JOIN_NOW(a, b) a##b
#define REBLOOM_JOIN(a, b) REBLOOM_JOIN_NOW(a, b)

/// Evaluates a registering call before `main`.
#define REBLOOM_REGISTER(...) \
    [[maybe_unused]] static const bool REBLOOM_JOIN(registered, __COUNTER__) = (__VA_ARGS__, true)
