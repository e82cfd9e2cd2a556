#pragma once
// Scene: a named set of root objects. The world has one active scene, where new roots go, and one
// scene of survivors that scene loads leave alone (DontDestroyOnLoad).

#include <span>
#include <string>
#include <utility>
#include <vector>

namespace brim {

class GameObject;

class Scene {
public:
    explicit Scene(std::string inName) : name(std::move(inName)) {}
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return name; }
    std::span<GameObject* const> Roots() const { return roots; }

private:
    friend class World;
    friend class GameObject;
    std::string name;
    std::vector<GameObject*> roots;
};

}  // namespace brim
