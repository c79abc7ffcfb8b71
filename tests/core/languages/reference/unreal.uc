//=============================================================================
// UnrealScript reference input
//=============================================================================
class SampleWeapon extends Weapon
    native
    config(Game)
    hidecategories(Movement, Collision)
    abstract;

#exec TEXTURE IMPORT NAME=SampleSkin FILE=Textures\Skin.pcx GROUP=Skins
#exec MESH IMPORT MESH=SampleMesh ANIVFILE=Models\Sample_a.3d DATAFILE=Models\Sample_d.3d

`define MAX_AMMO 50
`if(`isdefined(DEBUG))
`log("debugging");
`endif

enum EFireMode
{
    FM_Single,
    FM_Burst
};

struct native AmmoInfo
{
    var int Count;
    var float Reload;
};

var() config int MaxAmmo;
var localized string PickupMessage;
var transient repnotify bool bFiring;
var array<name> Tags;

replication
{
    reliable if (Role == ROLE_Authority)
        bFiring;
}

/* A block comment
   over lines, with "quotes" and 'names' */
simulated function Fire(optional float Value)
{
    local int i;
    for (i = 0; i < 0x10; i++)
    {
        if (Instigator != None && Tags[i] == 'Explosive')
            Log("Fire \"" $ i $ "\"" @ 1.5e2);
    }
    Super.Fire(Value);
}

state Firing
{
    ignores Touch;
    function BeginState() { SetTimer(0.25, false); }
Begin:
    Sleep(1.0);
    Goto('Begin');
}

defaultproperties
{
    MaxAmmo=`MAX_AMMO
    PickupMessage="You got the \"Sample\""
    Tags(0)='Weapon'
    Broken="unterminated
}
