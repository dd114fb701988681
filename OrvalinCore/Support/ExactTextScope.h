#pragma once

// While one is alive on this thread, texts are equal only when their code
// units are: records compared with their == then differ whenever their written
// form would, for a caller that reuses the text a record was written as.
class ExactTextScope {
public:
    ExactTextScope() { ++depth(); }
    ~ExactTextScope() { --depth(); }
    ExactTextScope(const ExactTextScope&) = delete;
    ExactTextScope& operator=(const ExactTextScope&) = delete;

    static bool active() { return depth() > 0; }

private:
    static int& depth()
    {
        static thread_local int value = 0;
        return value;
    }
};
