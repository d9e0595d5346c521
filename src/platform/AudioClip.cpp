#include "platform/AudioClip.h"

#include "platform/App.h"
#include "platform/AudioDevice.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace rw {

namespace {
std::atomic<int> gOutputChannels{1};
}

struct AudioClip::State {
    enum : int { Idle = 0, Queued = 1, Rendering = 2, Done = 3 };
    RenderFn render;
    std::atomic<int> status{Idle};
    std::vector<int16_t> pcm; // written before status becomes Done
    int channels = 1;
    size_t length = 0; // frames

    // Whoever moves the status to Rendering does the work.
    bool Claim(int from) {
        int expected = from;
        return status.compare_exchange_strong(expected, Rendering, std::memory_order_acq_rel);
    }
    void RunRender() {
        std::vector<int16_t> mono = render();
        length = mono.size();
        channels = gOutputChannels.load();
        if (channels == 2) {
            pcm.resize(mono.size() * 2);
            for (size_t i = 0; i < mono.size(); ++i)
                pcm[2 * i] = pcm[2 * i + 1] = mono[i];
        } else {
            pcm = std::move(mono);
        }
        render = nullptr;
        status.store(Done, std::memory_order_release);
        status.notify_all();
    }
};

namespace {

std::atomic<double> gRenderMs{0.0};

// A browser page without threads renders on the main thread instead, a slice of each frame.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
constexpr bool kRenderThread = false;
#else
constexpr bool kRenderThread = true;
#endif
constexpr double kSliceMilliseconds = 4.0; // at least one clip a frame

// Renders queued clips in order: on one background thread, or in slices of the main thread's
// frames where there are no threads.
class Worker {
public:
    // Never destroyed and never joined: the process may end while a clip is being rendered,
    // and rendering touches nothing that static destruction takes away.
    static Worker& Get() {
        static Worker* w = new Worker;
        return *w;
    }
    void Push(std::shared_ptr<AudioClip::State> s, bool front) {
        {
            std::lock_guard<std::mutex> lock(mu_);
            if (front)
                queue_.push_front(std::move(s));
            else
                queue_.push_back(std::move(s));
            if (!kRenderThread && !sliced_) {
                sliced_ = true;
                App::AddPhaseHook(App::Phase::AfterDelayedCalls, [this] { RenderSlice(); });
            } else if (kRenderThread && !thread_.joinable()) {
                thread_ = std::thread([this] { Loop(); });
            }
        }
        cv_.notify_one();
    }

private:
    void Loop() {
        for (;;) {
            std::shared_ptr<AudioClip::State> s;
            {
                std::unique_lock<std::mutex> lock(mu_);
                cv_.wait(lock, [this] { return !queue_.empty(); });
                s = std::move(queue_.front());
                queue_.pop_front();
            }
            Render(*s);
        }
    }
    void RenderSlice() { // main thread only, and only where there is no other thread
        const auto t0 = std::chrono::steady_clock::now();
        while (!queue_.empty() &&
               std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count() <
                   kSliceMilliseconds) {
            std::shared_ptr<AudioClip::State> s = std::move(queue_.front());
            queue_.pop_front();
            Render(*s);
        }
    }
    static void Render(AudioClip::State& s) {
        // The main thread may have rendered it meanwhile (or it was queued twice).
        if (!s.Claim(AudioClip::State::Queued)) return;
        auto t0 = std::chrono::steady_clock::now();
        s.RunRender();
        double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        gRenderMs.store(gRenderMs.load() + ms);
    }
    std::mutex mu_;
    std::condition_variable cv_;
    std::deque<std::shared_ptr<AudioClip::State>> queue_;
    std::thread thread_;
    bool sliced_ = false;
};

} // namespace

AudioClip::AudioClip(std::string name, int sampleRate, RenderFn render)
    : name_(std::move(name)), sampleRate_(sampleRate), state_(std::make_shared<State>()) {
    state_->render = std::move(render);
}

AudioClip::~AudioClip() {
    AudioDevice::ForgetClip(this);
}

void AudioClip::Prepare(bool urgent) {
    int expected = State::Idle;
    if (state_->status.compare_exchange_strong(expected, State::Queued))
        Worker::Get().Push(state_, urgent);
    else if (urgent && expected == State::Queued)
        Worker::Get().Push(state_, true); // the later copy is skipped
}

bool AudioClip::ready() const {
    return state_->status.load(std::memory_order_acquire) == State::Done;
}

const std::vector<int16_t>& AudioClip::Samples() {
    State& s = *state_;
    if (s.Claim(State::Idle) || s.Claim(State::Queued)) s.RunRender();
    for (int st = s.status.load(std::memory_order_acquire); st != State::Done;
         st = s.status.load(std::memory_order_acquire))
        s.status.wait(st);
    return s.pcm;
}

int AudioClip::channels() const {
    return ready() ? state_->channels : 1;
}

void AudioClip::SetOutputChannels(int channels) {
    gOutputChannels.store(channels == 2 ? 2 : 1);
}

double AudioClip::LengthSeconds() {
    Samples();
    return sampleRate_ > 0 ? double(state_->length) / sampleRate_ : 0.0;
}

void AudioClip::ReleaseSamples() {
    if (!ready()) return;
    state_->pcm.clear();
    state_->pcm.shrink_to_fit();
}

double AudioRenderMilliseconds() {
    return gRenderMs.load();
}

} // namespace rw
