// A document on a scripted virtual sound card (manual clock), with message
// boxes recorded instead of shown. For the document, capture, generator and
// key tests.
#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <memory>
#include <string>
#include <vector>

#include "document/CTonescribeDoc.h"
#include "platform/base/MessageQueue.h"
#include "platform/framework/AfxMessageBox.h"
#include "platform/gdi/CBitmap.h"
#include "platform/gdi/CDC.h"
#include "platform/winmm/AudioSystem.h"
#include "platform/winmm/FaultInjector.h"
#include "platform/winmm/virtual/VirtualSoundCard.h"

class ScriptedDocument : public ::testing::Test {
  protected:
    void SetUp() override {
        InstallCard();
        AfxSetMessageBoxHook([this](const CString& text, UINT) {
            boxes.push_back(text.str());
            return IDOK;
        });
    }

    void TearDown() override {
        doc.reset();
        AfxSetMessageBoxHook({});
        FaultInjector::Instance().Clear();
        FaultInjector::Instance().TakeTrace();
        InstallCard();
    }

    void InstallCard() {
        auto fresh = std::make_unique<VirtualSoundCard>(VirtualSoundCard::Clock::Manual);
        card = fresh.get();
        AudioSystem::Instance().Use(std::move(fresh));
        Drain();
    }

    // Creates the document the way the framework does: by its run-time class.
    void Create() {
        CObject* object = RUNTIME_CLASS(CTonescribeDoc)->CreateObject();
        doc.reset(dynamic_cast<CTonescribeDoc*>(object));
        ASSERT_NE(doc, nullptr);
    }

    static std::vector<MSG> Drain() {
        std::vector<MSG> messages;
        MSG msg;
        while (MessageQueue::Instance().TryPop(msg))
            messages.push_back(msg);
        return messages;
    }

    // Hands every whole 4096-sample buffer of `sound` to the document as a
    // capture returns it, drawn into a `width` x `height` window; that
    // window's picture after the last.
    QImage RenderEveryBuffer(const std::vector<short>& sound, int width, int height) {
        CDC client;
        client.CreateCompatibleDC(nullptr);
        CBitmap window;
        window.CreateCompatibleBitmap(&client, width, height);
        CBitmap* old = client.SelectObject(&window);
        for (std::size_t at = 0; at + 4096 <= sound.size(); at += 4096) {
            std::vector<short> buffer(sound.begin() + static_cast<long>(at),
                                      sound.begin() + static_cast<long>(at) + 4096);
            WAVEHDR header{};
            header.lpData = reinterpret_cast<char*>(buffer.data());
            header.dwBufferLength = 8192;
            header.dwBytesRecorded = 8192;
            doc->RenderBuffer(&client, CRect(0, 0, width, height), &header);
        }
        client.SelectObject(old);
        client.DeleteDC();
        return window.Image()->copy();
    }

    // Devices and mixers open besides the tone generator's output.
    static int OpenBesidesTone() { return AudioSystem::Instance().OpenDeviceCount() - 1; }

    void SelectPlaybackMixOnCard() {
        MixerModel model = VirtualSoundCard::StandardMixer();
        model.controls[0].values = {0, 0, 1};
        card->SetMixer(model);
    }

    VirtualSoundCard* card = nullptr;
    std::unique_ptr<CTonescribeDoc> doc;
    std::vector<std::string> boxes;
};
